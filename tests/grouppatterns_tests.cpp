// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrangements.h"
#include "grouppatterns.h"
#include "groups.h"
#include "patterns.h"
#include "square.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The other way round from the function under test: from each pattern's groups of cells to the
// numbers they hold, and from those numbers to the group.
std::map<int, std::vector<PatternPlace>> placesByGroup(const Arrangement& arrangement) {
    std::map<int, std::vector<PatternPlace>> places;
    for (SumPattern pattern = 1; pattern < PatternCount; ++pattern) {
        for (int slot = 0; slot < 4; ++slot) {
            NumberGroup numbers{};
            std::size_t count = 0;
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    if (PatternCellSlot(pattern, column, row) == slot && count < numbers.size())
                        numbers[count++] = arrangement[cellIndex(column, row)];
            if (count == 0)
                continue;
            EXPECT_EQ(count, 4u) << "pattern " << pattern << " slot " << slot;
            const std::optional<int> group = groupIndex(numbers);
            EXPECT_TRUE(group) << "pattern " << pattern << " slot " << slot << " is no group";
            if (group)
                places[*group].push_back({pattern, slot});
        }
    }
    return places;
}

TEST(PatternPlace, AgreesWithTheGroupsOfCellsOfEveryPatternInEveryArrangement) {
    const std::vector<Arrangement> arrangements = reachableArrangements();
    ASSERT_EQ(arrangements.size(), 8u);
    for (std::size_t a = 0; a < arrangements.size(); ++a) {
        std::map<int, std::vector<PatternPlace>> expected = placesByGroup(arrangements[a]);
        for (int group = 0; group < GroupCount; ++group) {
            SCOPED_TRACE("arrangement " + std::to_string(a) + ", group " + std::to_string(group));
            const std::vector<PatternPlace>& places = expected[group];
            // No two patterns share a group of cells, so one place at most.
            ASSERT_LE(places.size(), 1u);
            EXPECT_EQ(patternPlace(group, arrangements[a]),
                      places.empty() ? std::nullopt : std::optional(places.front()));
        }
    }
}

TEST(PatternPlace, FollowsTheNumbersAsTheyMove) {
    ResetSquare();
    const int diagonal = *groupIndex({1, 7, 10, 16});
    const int shiftedRow = *groupIndex({6, 8, 9, 11});
    EXPECT_EQ(patternPlace(diagonal, Square), (PatternPlace{3, 0}));
    // 11, 8, 9, 6 are slot 1 of "zwei verschobene Zeilen" at the start and slot 0 once the
    // square is mirrored left to right.
    EXPECT_EQ(patternPlace(shiftedRow, Square), (PatternPlace{16, 1}));
    FlipLeftRight();
    EXPECT_EQ(patternPlace(shiftedRow, Square), (PatternPlace{16, 0}));
    // A group the list's patterns do not show.
    EXPECT_FALSE(patternPlace(*groupIndex({2, 4, 12, 16}), Square));
}

} // namespace
