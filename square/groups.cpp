// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groups.h"

#include <algorithm>
#include <numeric>

namespace {

// Builds the table of four-number groups at compile time and judges marked numbers against it. One
// enumeration both counts and fills the table, and its ascending order is what lets a group be
// found by binary search and be known by its index. A marking collects up to four numbers, then
// looks them up there for its verdict, while stepping works on the found indices alone.
constexpr int HighestNumber = 16;

// Calls `visit` with each group, in ascending lexicographic order: the loops run over
// a < b < c, and d is what is left of the magic sum.
template <class Visit> constexpr void forEachGroup(Visit visit) {
    for (int a = 1; a <= HighestNumber; ++a)
        for (int b = a + 1; b <= HighestNumber; ++b)
            for (int c = b + 1; c <= HighestNumber; ++c)
                if (const int d = MagicSum - a - b - c; d > c && d <= HighestNumber)
                    visit(NumberGroup{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                      static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)});
}

constexpr int countGroups() {
    int count = 0;
    forEachGroup([&](const NumberGroup&) { ++count; });
    return count;
}

// Guards the array size: with a larger GroupCount, computeGroups would leave zero-filled groups at
// the end and break the ascending order that groupIndex searches by.
static_assert(countGroups() == GroupCount);

constexpr std::array<NumberGroup, GroupCount> computeGroups() {
    std::array<NumberGroup, GroupCount> groups{};
    std::size_t count = 0;
    forEachGroup([&](const NumberGroup& group) { groups[count++] = group; });
    return groups;
}

constexpr std::array<NumberGroup, GroupCount> Groups = computeGroups();

bool isNumber(int number) {
    return number >= 1 && number <= HighestNumber;
}

} // namespace

const std::array<NumberGroup, GroupCount>& SumGroups() {
    return Groups;
}

std::optional<int> groupIndex(NumberGroup numbers) {
    // The table holds ascending numbers only, so 16 2 15 1 must become 1 2 15 16 before it can
    // match group 0.
    std::sort(numbers.begin(), numbers.end());
    const auto& groups = SumGroups();
    const auto found = std::lower_bound(groups.begin(), groups.end(), numbers);
    // lower_bound gives the first group not less than the numbers, which may be a different one,
    // so equality is checked too.
    if (found == groups.end() || *found != numbers)
        return std::nullopt;
    return static_cast<int>(found - groups.begin());
}

std::optional<int> stepGroup(const FoundGroups& shown, std::optional<int> current, int step) {
    if (shown.none())
        return std::nullopt;
    const int direction = step < 0 ? -1 : 1;
    // Starts one place outside the table, so that the first step lands on an end: -1 goes to 0,
    // and 86 goes to 85.
    int index = current ? *current : (direction > 0 ? -1 : GroupCount);
    // At most one full round: shown is not empty, so some group is met.
    for (int i = 0; i < GroupCount; ++i) {
        // Adding GroupCount keeps the remainder from going negative: from 0 backwards, (0 - 1 +
        // 86) % 86 is 85. The last round of the loop returns to current itself, which is the
        // answer when it is the only group shown.
        index = (index + direction + GroupCount) % GroupCount;
        if (shown.test(static_cast<std::size_t>(index)))
            return index;
    }
    return std::nullopt;
}

Marking Marking::ofGroup(int index) {
    Marking marking;
    const NumberGroup& numbers = SumGroups().at(static_cast<std::size_t>(index));
    marking.marked_.assign(numbers.begin(), numbers.end());
    return marking;
}

void Marking::toggle(std::uint8_t number) {
    if (!isNumber(number))
        return;
    if (complete()) {
        // The new number stays marked even if it was among the four just cleared.
        marked_.assign(1, number);
        return;
    }
    const auto found = std::find(marked_.begin(), marked_.end(), number);
    if (found != marked_.end())
        marked_.erase(found);
    else
        marked_.push_back(number);
}

void Marking::clear() {
    marked_.clear();
}

bool Marking::isMarked(std::uint8_t number) const {
    return std::find(marked_.begin(), marked_.end(), number) != marked_.end();
}

int Marking::sum() const {
    return std::accumulate(marked_.begin(), marked_.end(), 0);
}

std::optional<Verdict> Marking::verdict(const FoundGroups& foundBefore) const {
    if (!complete())
        return std::nullopt;
    // toggle and ofGroup keep the marks distinct and within 1 to 16, so four marks missing from
    // the table can only have another sum.
    const std::optional<int> group = groupIndex({marked_[0], marked_[1], marked_[2], marked_[3]});
    if (!group)
        return Verdict{VerdictKind::NotMagic, sum(), std::nullopt};
    const bool before = foundBefore.test(static_cast<std::size_t>(*group));
    return Verdict{before ? VerdictKind::FoundBefore : VerdictKind::NewGroup, sum(), group};
}
