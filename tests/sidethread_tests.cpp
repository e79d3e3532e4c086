// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidethread.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <memory>
#include <vector>

namespace {

std::vector<int> coresOf(const cpu_set_t& set) {
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set))
            cores.push_back(core);
    return cores;
}

// Each case pins the test's thread to some of its cores, and gives it all of them back after.
class SideThread : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof saved_, &saved_), 0); }
    void TearDown() override { sched_setaffinity(0, sizeof saved_, &saved_); }

    std::vector<int> available() const { return coresOf(saved_); }

    static void pinTo(const std::vector<int>& cores) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int core : cores)
            CPU_SET(core, &set);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
    }

    // Where the work of a side thread started from this thread may run, and where it ran.
    struct Seen {
        std::vector<int> allowed;
        int ranOn = -1;
    };
    static Seen fromSideThread() {
        Seen seen;
        sideThread([&seen] {
            cpu_set_t set;
            if (sched_getaffinity(0, sizeof set, &set) == 0)
                seen.allowed = coresOf(set);
            seen.ranOn = sched_getcpu();
        }).join();
        return seen;
    }

private:
    cpu_set_t saved_;
};

TEST_F(SideThread, LeavesTheCallersCoreForAnother) {
    const std::vector<int> cores = available();
    if (cores.size() < 2)
        GTEST_SKIP() << "this machine gives the tests one core";
    const std::vector<int> two{cores[0], cores[1]};
    pinTo(two);
    for (int start = 0; start < 20; ++start) {
        const Seen seen = fromSideThread();
        // Of the caller's two cores, the thread keeps the one the caller was not on.
        ASSERT_EQ(seen.allowed.size(), 1u);
        EXPECT_TRUE(seen.allowed[0] == two[0] || seen.allowed[0] == two[1]);
        EXPECT_EQ(seen.ranOn, seen.allowed[0]);
    }
}

TEST_F(SideThread, StaysWhereTheCallerHasOnlyOneCore) {
    const int core = available().front();
    pinTo({core});
    const Seen seen = fromSideThread();
    EXPECT_EQ(seen.allowed, std::vector<int>{core});
    EXPECT_EQ(seen.ranOn, core);
}

TEST_F(SideThread, RunsMoveOnlyWorkOnce) {
    int runs = 0;
    auto counter = std::make_unique<int*>(&runs);
    sideThread([counter = std::move(counter)] { ++**counter; }).join();
    EXPECT_EQ(runs, 1);
}

} // namespace
