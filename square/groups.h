// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

// The groups of four numbers that add up to the magic sum: a fact of the numbers 1 to 16, the
// same in every arrangement, and what the learner sets out to find.

inline constexpr int MagicSum = 34;
inline constexpr int GroupCount = 86;

// Four distinct numbers from 1 to 16 in ascending order.
using NumberGroup = std::array<std::uint8_t, 4>;

// All groups of four numbers that add up to MagicSum, in ascending lexicographic order of their
// numbers: group 0 is 1 2 15 16. Computed when the program is compiled.
const std::array<NumberGroup, GroupCount>& SumGroups();

// The index of the group of these four numbers, in whatever order they are given; none when they
// are not one of the groups.
std::optional<int> groupIndex(NumberGroup numbers);

// The groups found so far, by index.
using FoundGroups = std::bitset<GroupCount>;

// The next group to show when stepping through the groups in `shown` in their fixed order: the one
// after `current` (step +1) or before it (step -1), wrapping round at either end; from no current
// group, the first (+1) or the last (-1). None when `shown` is empty.
std::optional<int> stepGroup(const FoundGroups& shown, std::optional<int> current, int step);

enum class VerdictKind { NewGroup, FoundBefore, NotMagic };

// What four marked numbers come to: a group (its index), found now or before, or a sum that is
// not the magic one.
struct Verdict {
    VerdictKind kind;
    int sum;
    // The group's index, for NewGroup and FoundBefore.
    std::optional<int> group;

    bool operator==(const Verdict&) const = default;
};

// The numbers the learner has marked, in the order marked, at most four. Marks belong to
// numbers, not to cells, so rearranging the square carries them along with their numbers.
class Marking {
public:
    static constexpr int Capacity = 4;

    // The marking that shows a group: its numbers marked in ascending order.
    static Marking ofGroup(int index);

    // Marks an unmarked number and unmarks a marked one. Once four are marked their verdict
    // stands, so the next toggle clears them and starts a new group with this number. Numbers
    // outside 1 to 16 are ignored.
    void toggle(std::uint8_t number);
    void clear();

    const std::vector<std::uint8_t>& marked() const { return marked_; }
    bool isMarked(std::uint8_t number) const;
    bool empty() const { return marked_.empty(); }
    bool complete() const { return marked_.size() == Capacity; }
    int sum() const;

    // The verdict on four marked numbers, judged against the groups found before; none while
    // fewer than four are marked. Recording a new find is the caller's business.
    std::optional<Verdict> verdict(const FoundGroups& foundBefore) const;

    bool operator==(const Marking&) const = default;

private:
    std::vector<std::uint8_t> marked_;
};
