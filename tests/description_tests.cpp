// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns.h"
#include "square.h"
#include "squaredescription.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using view::cellText;
using view::groupSums;
using view::patternDescription;

constexpr SumPattern Columns = 1;
constexpr SumPattern Rows = 2;
constexpr SumPattern Diagonals = 3;
constexpr SumPattern FourSquares = 10;
constexpr SumPattern ShiftedRows = 16;

const std::string NoPattern = "Kein Summenmuster ausgewählt";

Arrangement startArrangement() {
    ResetSquare();
    return Square;
}

// The numbers 1 to 16 in storage order: cell (c, r) holds 4c + r + 1. Not magic, so every group
// sum differs from 34 unless it is really computed.
Arrangement countingArrangement() {
    Arrangement square{};
    for (int i = 0; i < 16; ++i)
        square[i] = static_cast<std::uint8_t>(i + 1);
    return square;
}

TEST(CellText, NumberAloneOrWithItsGroup) {
    const Arrangement square = startArrangement();
    struct Case {
        SumPattern pattern;
        int column, row;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {Diagonals, 0, 0, "16, Gruppe 1"},
             {Diagonals, 3, 0, "13, Gruppe 2"},
             {Diagonals, 1, 0, "3"},
             {Diagonals, 3, 3, "1, Gruppe 1"},
             {Columns, 3, 0, "13, Gruppe 4"},
             {Rows, 0, 3, "4, Gruppe 4"},
             {FourSquares, 0, 3, "4, Gruppe 4"},
             {FourSquares, 3, 3, "1, Gruppe 3"},
             {0, 0, 0, "16"},
             {-1, 2, 1, "11"},
             {PatternCount, 1, 2, "6"},
         }) {
        EXPECT_EQ(cellText(square, c.pattern, c.column, c.row), c.text)
            << "pattern " << c.pattern << " cell (" << c.column << ", " << c.row << ")";
    }
}

TEST(CellText, FollowsTheNumbersWhileTheGroupsStayInPlace) {
    startArrangement();
    FlipLeftRight();
    // After the mirroring, the groups of "zwei verschobene Zeilen" hold 8, 11, 6, 9 and
    // 10, 5, 12, 7 in reading order.
    EXPECT_EQ(cellText(Square, ShiftedRows, 0, 1), "8, Gruppe 1");
    EXPECT_EQ(cellText(Square, ShiftedRows, 1, 1), "11, Gruppe 1");
    EXPECT_EQ(cellText(Square, ShiftedRows, 2, 1), "10, Gruppe 2");
    EXPECT_EQ(cellText(Square, ShiftedRows, 2, 2), "6, Gruppe 1");
    EXPECT_EQ(cellText(Square, ShiftedRows, 0, 0), "13");
}

TEST(GroupSums, EveryGroupOfTheStartingArrangementMakes34) {
    const Arrangement square = startArrangement();
    for (SumPattern pattern = 1; pattern < PatternCount; ++pattern) {
        const bool fourGroups = pattern == Columns || pattern == Rows || pattern == FourSquares;
        const std::vector<int> expected(fourGroups ? 4 : 2, 34);
        EXPECT_EQ(groupSums(square, pattern), expected) << "pattern " << pattern;
    }
    for (SumPattern none : {0, -1, PatternCount, 1000})
        EXPECT_TRUE(groupSums(square, none).empty()) << "pattern " << none;
}

TEST(GroupSums, AreComputedFromTheNumbers) {
    const Arrangement counting = countingArrangement();
    EXPECT_EQ(groupSums(counting, Columns), (std::vector<int>{10, 26, 42, 58}));
    EXPECT_EQ(groupSums(counting, Rows), (std::vector<int>{28, 32, 36, 40}));

    // One number in an otherwise empty square counts only for the group of its cell.
    struct Case {
        SumPattern pattern;
        int column, row;
        std::vector<int> sums;
    };
    for (const Case& c : std::vector<Case>{
             {Diagonals, 0, 3, {0, 7}},
             {Diagonals, 2, 2, {7, 0}},
             {Diagonals, 1, 0, {0, 0}},
             {FourSquares, 0, 2, {0, 0, 0, 7}},
             {FourSquares, 2, 3, {0, 0, 7, 0}},
             {14, 2, 0, {0, 7}},
             {15, 3, 1, {7, 0}},
             {17, 1, 3, {0, 7}},
         }) {
        Arrangement square{};
        square[cellIndex(c.column, c.row)] = 7;
        EXPECT_EQ(groupSums(square, c.pattern), c.sums)
            << "pattern " << c.pattern << " cell (" << c.column << ", " << c.row << ")";
    }
}

TEST(PatternDescription, NamesThePatternAndTheSumsOfItsGroups) {
    const Arrangement start = startArrangement();
    EXPECT_EQ(patternDescription(start, Diagonals),
              "zwei Diagonalen: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34");
    EXPECT_EQ(patternDescription(start, 6),
              "zwei schrägen Rechtecken: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34");
    EXPECT_EQ(patternDescription(countingArrangement(), Rows),
              "vier Reihen: Gruppe 1 ergibt 28, Gruppe 2 ergibt 32, Gruppe 3 ergibt 36, "
              "Gruppe 4 ergibt 40");
    for (SumPattern none : {0, -1, PatternCount})
        EXPECT_EQ(patternDescription(start, none), NoPattern) << "pattern " << none;
}

} // namespace
