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

using view::arrangementText;
using view::cellText;
using view::entryDescription;
using view::groupSums;
using view::operationAnnouncement;
using view::patternDescription;

// These numbers are the values handed to the description functions, and they fix which cells and
// groups the expected texts refer to. Patterns run from 1 to PatternCount - 1; the tests treat 0,
// negative numbers and PatternCount itself as no selection.
constexpr SumPattern Columns = 1;
constexpr SumPattern Rows = 2;
constexpr SumPattern Diagonals = 3;
constexpr SumPattern FourSquares = 10;
constexpr SumPattern ShiftedRows = 16;

// Only patternDescription answers a missing selection with this sentence; groupSums gives an empty
// vector then, and entryDescription falls back to the rows of the arrangement.
const std::string NoPattern = "Kein Summenmuster ausgewählt";

// Square is global and keeps its moves from one test to the next, so the reset makes each test
// independent of the order they run in. The result is a copy: a later flip or rotation changes
// Square but not the value returned here.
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

// The arguments go column first, while the text names the row first and counts both from 1: column
// 3, row 0 becomes "Reihe 1, Spalte 4". The group is added only if the pattern covers the cell, so
// (1, 0), which lies on neither diagonal, ends after its number.
TEST(CellText, PlaceAndNumberAloneOrWithItsGroup) {
    const Arrangement square = startArrangement();
    struct Case {
        SumPattern pattern;
        int column, row;
        std::string text;
    };
    // The four squares are numbered clockwise from the top left, which is why the bottom right
    // cell belongs to group 3 and the bottom left one to group 4. The last three cases have no
    // valid pattern and must still give place and number.
    for (const Case& c : std::vector<Case>{
             {Diagonals, 0, 0, "Reihe 1, Spalte 1: 16 in Gruppe 1"},
             {Diagonals, 3, 0, "Reihe 1, Spalte 4: 13 in Gruppe 2"},
             {Diagonals, 1, 0, "Reihe 1, Spalte 2: 3"},
             {Diagonals, 3, 3, "Reihe 4, Spalte 4: 1 in Gruppe 1"},
             {Columns, 3, 0, "Reihe 1, Spalte 4: 13 in Gruppe 4"},
             {Rows, 0, 3, "Reihe 4, Spalte 1: 4 in Gruppe 4"},
             {FourSquares, 0, 3, "Reihe 4, Spalte 1: 4 in Gruppe 4"},
             {FourSquares, 3, 3, "Reihe 4, Spalte 4: 1 in Gruppe 3"},
             {0, 0, 0, "Reihe 1, Spalte 1: 16"},
             {-1, 2, 1, "Reihe 2, Spalte 3: 11"},
             {PatternCount, 1, 2, "Reihe 3, Spalte 2: 6"},
         }) {
        EXPECT_EQ(cellText(square, c.pattern, c.column, c.row), c.text)
            << "pattern " << c.pattern << " cell (" << c.column << ", " << c.row << ")";
    }
}

TEST(CellText, FollowsTheNumbersWhileTheGroupsStayInPlace) {
    // The flip works on the global Square, so it has to start from the known arrangement; the copy
    // returned here is not needed.
    startArrangement();
    FlipLeftRight();
    // After the mirroring, the groups of "zwei verschobene Zeilen" hold 8, 11, 6, 9 and
    // 10, 5, 12, 7 in reading order.
    EXPECT_EQ(cellText(Square, ShiftedRows, 0, 1), "Reihe 2, Spalte 1: 8 in Gruppe 1");
    EXPECT_EQ(cellText(Square, ShiftedRows, 1, 1), "Reihe 2, Spalte 2: 11 in Gruppe 1");
    EXPECT_EQ(cellText(Square, ShiftedRows, 2, 1), "Reihe 2, Spalte 3: 10 in Gruppe 2");
    // Group 1 takes the left half of row 2 and the right half of row 3, so this cell shares a
    // group with (0, 1): 8 + 11 + 6 + 9 = 34.
    EXPECT_EQ(cellText(Square, ShiftedRows, 2, 2), "Reihe 3, Spalte 3: 6 in Gruppe 1");
    // The first row lies outside both groups, so no group is named, although the flip has brought
    // 13 here from the right end.
    EXPECT_EQ(cellText(Square, ShiftedRows, 0, 0), "Reihe 1, Spalte 1: 13");
}

TEST(GroupSums, EveryGroupOfTheStartingArrangementMakes34) {
    const Arrangement square = startArrangement();
    for (SumPattern pattern = 1; pattern < PatternCount; ++pattern) {
        // Every pattern not listed here is expected to have two groups, so a new pattern with four
        // must be added to this condition.
        const bool fourGroups = pattern == Columns || pattern == Rows || pattern == FourSquares;
        // The parentheses matter: they ask for 4 or 2 elements of value 34, while braces would
        // make a vector of the two numbers themselves.
        const std::vector<int> expected(fourGroups ? 4 : 2, 34);
        EXPECT_EQ(groupSums(square, pattern), expected) << "pattern " << pattern;
    }
    for (SumPattern none : {0, -1, PatternCount, 1000})
        EXPECT_TRUE(groupSums(square, none).empty()) << "pattern " << none;
}

TEST(GroupSums, AreComputedFromTheNumbers) {
    const Arrangement counting = countingArrangement();
    // A column holds four consecutive numbers, so the first gives 1 + 2 + 3 + 4 = 10 and each
    // further one 16 more. Swapped rows and columns would show at once, since the first row gives
    // 1 + 5 + 9 + 13 = 28.
    EXPECT_EQ(groupSums(counting, Columns), (std::vector<int>{10, 26, 42, 58}));
    EXPECT_EQ(groupSums(counting, Rows), (std::vector<int>{28, 32, 36, 40}));

    // One number in an otherwise empty square counts only for the group of its cell.
    struct Case {
        SumPattern pattern;
        int column, row;
        std::vector<int> sums;
    };
    // The position of the 7 in the expected sums shows which group owns the cell: (0, 3) is on the
    // second diagonal, hence {0, 7}. A cell outside the pattern leaves all sums at 0, but the
    // groups are still listed.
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
    // A bare pattern number ties the name to its place in the numbering, so reordering the
    // patterns breaks this expectation.
    EXPECT_EQ(patternDescription(start, 6),
              "zwei schrägen Rechtecken: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34");
    // The sums come from the arrangement passed in, not from the global Square, which still holds
    // the starting numbers here.
    EXPECT_EQ(patternDescription(countingArrangement(), Rows),
              "vier Reihen: Gruppe 1 ergibt 28, Gruppe 2 ergibt 32, Gruppe 3 ergibt 36, "
              "Gruppe 4 ergibt 40");
    for (SumPattern none : {0, -1, PatternCount})
        EXPECT_EQ(patternDescription(start, none), NoPattern) << "pattern " << none;
}

TEST(ArrangementText, ReadsTheRowsFromTheTopEachFromTheLeft) {
    EXPECT_EQ(arrangementText(startArrangement()),
              "Reihe 1: 16, 3, 2, 13, Reihe 2: 5, 10, 11, 8, Reihe 3: 9, 6, 7, 12, "
              "Reihe 4: 4, 15, 14, 1");
    // Stored column by column: a mix-up of rows and columns would read 1, 2, 3, 4 first.
    EXPECT_EQ(arrangementText(countingArrangement()),
              "Reihe 1: 1, 5, 9, 13, Reihe 2: 2, 6, 10, 14, Reihe 3: 3, 7, 11, 15, "
              "Reihe 4: 4, 8, 12, 16");
    startArrangement();
    // The turn is counter-clockwise: the right column 13, 8, 12, 1 becomes the top row, and 16
    // moves from the top left to the bottom left.
    RotateQuarterTurn();
    EXPECT_EQ(arrangementText(Square), "Reihe 1: 13, 8, 12, 1, Reihe 2: 2, 11, 7, 14, "
                                       "Reihe 3: 3, 10, 6, 15, Reihe 4: 16, 5, 9, 4");
}

TEST(EntryDescription, EachGroupWithItsNumbersInReadingOrderAndItsSum) {
    const Arrangement start = startArrangement();
    struct Case {
        SumPattern pattern;
        std::string text;
    };
    // Reading order goes row by row within a group, so the second diagonal starts at the top right
    // with 13 and ends at the bottom left with 4.
    for (const Case& c : std::vector<Case>{
             {Columns, "Gruppe 1: 16, 5, 9, 4, Summe 34, Gruppe 2: 3, 10, 6, 15, Summe 34, "
                       "Gruppe 3: 2, 11, 7, 14, Summe 34, Gruppe 4: 13, 8, 12, 1, Summe 34"},
             {Diagonals, "Gruppe 1: 16, 10, 7, 1, Summe 34, Gruppe 2: 13, 11, 6, 4, Summe 34"},
             {FourSquares, "Gruppe 1: 16, 3, 5, 10, Summe 34, Gruppe 2: 2, 13, 11, 8, Summe 34, "
                           "Gruppe 3: 7, 12, 14, 1, Summe 34, Gruppe 4: 9, 6, 4, 15, Summe 34"},
         }) {
        EXPECT_EQ(entryDescription(start, c.pattern), c.text) << "pattern " << c.pattern;
    }
    // The sums are those of the numbers that stand in the groups now.
    EXPECT_EQ(entryDescription(countingArrangement(), Rows),
              "Gruppe 1: 1, 5, 9, 13, Summe 28, Gruppe 2: 2, 6, 10, 14, Summe 32, "
              "Gruppe 3: 3, 7, 11, 15, Summe 36, Gruppe 4: 4, 8, 12, 16, Summe 40");
}

TEST(EntryDescription, EveryPatternNamesEachOfItsGroupsOnceWithSum34) {
    const Arrangement start = startArrangement();
    for (SumPattern pattern = 1; pattern < PatternCount; ++pattern) {
        const std::string text = entryDescription(start, pattern);
        // The number of groups is taken from groupSums, so the two functions are checked against
        // each other and no count per pattern is needed here.
        const std::size_t groups = groupSums(start, pattern).size();
        for (std::size_t group = 1; group <= groups; ++group)
            EXPECT_NE(text.find("Gruppe " + std::to_string(group) + ": "), std::string::npos)
                << text;
        std::size_t sums = 0;
        // Counting the sums catches what the search for group names can't: a group with another
        // sum makes the count too small, a surplus group with sum 34 too large.
        for (std::size_t at = text.find("Summe 34"); at != std::string::npos;
             at = text.find("Summe 34", at + 1))
            ++sums;
        EXPECT_EQ(sums, groups) << text;
    }
}

TEST(EntryDescription, WithoutAPatternTheArrangementRowByRow) {
    const Arrangement start = startArrangement();
    // Compared with arrangementText itself, so the fallback has to follow any change in the
    // wording of the rows.
    for (SumPattern none : {0, -1, PatternCount})
        EXPECT_EQ(entryDescription(start, none), arrangementText(start)) << "pattern " << none;
}

// What was done, then the rows; the groups only while a pattern highlights cells, with the sums
// of the numbers that stand in them.
TEST(OperationAnnouncement, WhatWasDoneTheRowsAndThePatternsGroups) {
    const Arrangement start = startArrangement();
    const std::string rows = "Reihe 1: 16, 3, 2, 13, Reihe 2: 5, 10, 11, 8, Reihe 3: 9, 6, 7, 12, "
                             "Reihe 4: 4, 15, 14, 1";
    struct Case {
        Arrangement square;
        SumPattern pattern;
        std::string text;
    };
    // With a pattern, its name and the same group list that entryDescription gives follow the rows
    // after a full stop. In the counting square both diagonals also make 34 (1 + 6 + 11 + 16 and
    // 13 + 10 + 7 + 4), so there the listed numbers, not the sums, show that the passed
    // arrangement was read.
    for (const Case& c : std::vector<Case>{
             {start, 0, "Gedreht. Neue Anordnung: " + rows},
             {start, -1, "Gedreht. Neue Anordnung: " + rows},
             {start, PatternCount, "Gedreht. Neue Anordnung: " + rows},
             {start, Diagonals,
              "Gedreht. Neue Anordnung: " + rows +
                  ". zwei Diagonalen: Gruppe 1: 16, 10, 7, 1, Summe 34, "
                  "Gruppe 2: 13, 11, 6, 4, Summe 34"},
             {countingArrangement(), Diagonals,
              "Gedreht. Neue Anordnung: Reihe 1: 1, 5, 9, 13, Reihe 2: 2, 6, 10, 14, "
              "Reihe 3: 3, 7, 11, 15, Reihe 4: 4, 8, 12, 16. zwei Diagonalen: "
              "Gruppe 1: 1, 6, 11, 16, Summe 34, Gruppe 2: 13, 10, 7, 4, Summe 34"},
         }) {
        EXPECT_EQ(operationAnnouncement("Gedreht", c.square, c.pattern), c.text)
            << "pattern " << c.pattern;
    }
}

} // namespace
