// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sched.h>

#include <thread>
#include <utility>

// A thread for work beside the calling one. Linux often starts a new thread on the core of the
// thread that made it, and the two then take turns on that core until the scheduler moves one
// of them, milliseconds later. So the new thread first leaves that core, where it may run on
// another. Threads that the work starts keep that restriction for their whole life, so work
// that starts threads of its own belongs on an ordinary thread.
template <typename Work> std::jthread sideThread(Work work) {
    const int callerCore = sched_getcpu();
    return std::jthread([callerCore, work = std::move(work)]() mutable {
        cpu_set_t cores;
        if (callerCore >= 0 && sched_getaffinity(0, sizeof cores, &cores) == 0 &&
            CPU_ISSET(callerCore, &cores) && CPU_COUNT(&cores) > 1) {
            CPU_CLR(callerCore, &cores);
            sched_setaffinity(0, sizeof cores, &cores);
        }
        work();
    });
}
