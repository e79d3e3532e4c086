// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groups.h"
#include "square.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Numbers = std::vector<int>;

// Every choice of four of the numbers 1 to 16 is a 16-bit mask with four bits set; those whose
// numbers add up to 34 are the groups. Their ascending numbers, sorted, give the fixed order.
std::vector<Numbers> enumeratedGroups() {
    std::vector<Numbers> groups;
    // Bit b stands for the number b + 1, and the loop visits all 65536 masks. Mask 0xC003 has bits
    // 0, 1, 14 and 15 set and so gives 1 + 2 + 15 + 16 = 34.
    for (unsigned mask = 0; mask < (1u << 16); ++mask) {
        if (std::popcount(mask) != 4)
            continue;
        Numbers numbers;
        int sum = 0;
        // Going through the bits from low to high makes each list ascending without a sort, which
        // the comparison of whole lists relies on.
        for (int bit = 0; bit < 16; ++bit)
            if (mask & (1u << bit)) {
                numbers.push_back(bit + 1);
                sum += bit + 1;
            }
        if (sum == 34)
            groups.push_back(numbers);
    }
    // The masks do not come in the fixed order: that of 7 8 9 10 is smaller than that of 1 2 15 16
    // and is met earlier. Vectors compare number by number from the front, so sorting puts 1 2 15
    // 16 first.
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Widens the group's numbers to int so that they compare directly with the expected lists. The two
// braced iterators are taken as a range, not as two elements, since they do not convert to int.
Numbers asNumbers(const NumberGroup& group) {
    return {group.begin(), group.end()};
}

Numbers asNumbers(const std::vector<std::uint8_t>& marked) {
    return {marked.begin(), marked.end()};
}

// Finds the expected index by enumeration alone, without groupIndex, so that the verdict tests
// have a source of their own. The argument is a copy because it is sorted here, which lets callers
// give the numbers in any order. The result is -1 when the numbers are no group.
int enumeratedIndex(Numbers numbers) {
    std::sort(numbers.begin(), numbers.end());
    const std::vector<Numbers> groups = enumeratedGroups();
    const auto found = std::find(groups.begin(), groups.end(), numbers);
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

// Replays the clicks in order, so a repeated number may unmark and a fifth click starts afresh.
// The cast to eight bits still lets through 0, 17 and 255, which one case uses as numbers outside
// the square.
Marking marked(const Numbers& clicks) {
    Marking marking;
    for (int number : clicks)
        marking.toggle(static_cast<std::uint8_t>(number));
    return marking;
}

// Takes zero-based indices. A negative one would become a huge position through the cast, so
// callers check the result of enumeratedIndex first.
FoundGroups foundOf(std::initializer_list<int> indices) {
    FoundGroups found;
    for (int index : indices)
        found.set(static_cast<std::size_t>(index));
    return found;
}

} // namespace

// Compares position by position and not as sets, because a group is known elsewhere by its index
// alone. The same groups in another order would have to fail here.
TEST(SumGroups, AreTheIndependentlyEnumeratedGroupsInTheirOrder) {
    const std::vector<Numbers> expected = enumeratedGroups();
    // Pins the enumeration itself before it serves as the yardstick. Both sizes are asserted, not
    // expected, because the loop below uses them to index SumGroups.
    ASSERT_EQ(expected.size(), 86u);
    ASSERT_EQ(static_cast<std::size_t>(GroupCount), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(asNumbers(SumGroups()[i]), expected[i]) << "group index " << i;
    EXPECT_EQ(asNumbers(SumGroups().front()), (Numbers{1, 2, 15, 16}));
}

// Looks up each of the 86 groups in all 24 orders of its numbers, 2064 lookups in all, and expects
// the same index every time.
TEST(GroupIndex, FindsEveryGroupInEveryOrderOfItsNumbers) {
    for (int index = 0; index < GroupCount; ++index) {
        NumberGroup numbers = SumGroups()[index];
        // next_permutation reaches every order only when it starts from the ascending one. It
        // returns false after the last, which ends the loop.
        std::sort(numbers.begin(), numbers.end());
        do {
            EXPECT_EQ(groupIndex(numbers), index)
                << int(numbers[0]) << ' ' << int(numbers[1]) << ' ' << int(numbers[2]) << ' '
                << int(numbers[3]);
        } while (std::next_permutation(numbers.begin(), numbers.end()));
    }
}

// A sum of 34 is not enough to be a group: 1 + 1 + 16 + 16, 0 + 3 + 15 + 16 and 17 + 1 + 2 + 14
// all reach it. The numbers must also differ and lie within 1 to 16.
TEST(GroupIndex, NoneForFourNumbersThatAreNotAGroup) {
    const std::vector<NumberGroup> notGroups = {
        {1, 2, 3, 4},     // sums to 10
        {16, 3, 2, 12},   // sums to 33
        {16, 15, 14, 13}, // sums to 58
        {1, 1, 16, 16},   // 34, but a number twice
        {0, 3, 15, 16},   // 34 with a number below 1
        {17, 1, 2, 14},   // 34 with a number above 16
        {0, 0, 0, 0},     // a square not yet set up
    };
    for (const NumberGroup& numbers : notGroups)
        EXPECT_EQ(groupIndex(numbers), std::nullopt)
            << int(numbers[0]) << ' ' << int(numbers[1]) << ' ' << int(numbers[2]) << ' '
            << int(numbers[3]);
}

// A step goes to the nearest shown group beyond the current one in the step's direction and wraps
// at the ends. With no current group, +1 starts at the first shown and -1 at the last.
TEST(StepGroup, WalksTheShownGroupsInOrderAndWrapsRound) {
    const FoundGroups all = FoundGroups{}.set();
    // The wide gaps tell a step to the next shown group from a plain index + 1: from 3 the answer
    // has to be 40, not 4.
    const FoundGroups some = foundOf({3, 40, 77});
    struct Case {
        const char* what;
        FoundGroups shown;
        std::optional<int> current;
        int step;
        std::optional<int> expected;
    };
    // The current group need not be among the shown ones: from 10, forward gives 40 and back gives
    // 3. With a single group shown the step comes full circle to it, and with none there is no
    // result, even from a current group.
    const std::vector<Case> cases = {
        {"all: first", all, std::nullopt, +1, 0},
        {"all: last", all, std::nullopt, -1, GroupCount - 1},
        {"all: forward", all, 5, +1, 6},
        {"all: back", all, 5, -1, 4},
        {"all: past the end", all, GroupCount - 1, +1, 0},
        {"all: before the start", all, 0, -1, GroupCount - 1},
        {"some: first", some, std::nullopt, +1, 3},
        {"some: last", some, std::nullopt, -1, 77},
        {"some: skips the gap", some, 3, +1, 40},
        {"some: skips back", some, 77, -1, 40},
        {"some: past the end", some, 77, +1, 3},
        {"some: before the start", some, 3, -1, 77},
        {"some: from a group not shown", some, 10, +1, 40},
        {"some: back from a group not shown", some, 10, -1, 3},
        {"one: stays on it", foundOf({7}), 7, +1, 7},
        {"none", FoundGroups{}, std::nullopt, +1, std::nullopt},
        {"none from a group", FoundGroups{}, 5, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepGroup(c.shown, c.current, c.step), c.expected) << c.what;
}

TEST(Marking, TogglesMarksInTheOrderClicked) {
    struct Case {
        const char* what;
        Numbers clicks;
        Numbers expected;
    };
    // Removing a mark closes the gap, and marking again appends at the end. In {16, 3, 16, 16} the
    // third click removes 16 and the fourth adds it behind 3, giving {3, 16}. Once four are
    // marked, a click on a marked number does not unmark it but starts the new group with it.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"three in order", {16, 3, 2}, {16, 3, 2}},
        {"unmarks a marked number", {16, 3, 16}, {3}},
        {"unmarks from the middle", {16, 3, 2, 3}, {16, 2}},
        {"marks again after unmarking", {16, 3, 16, 16}, {3, 16}},
        {"four", {16, 3, 2, 13}, {16, 3, 2, 13}},
        {"a fifth click starts a new group", {16, 3, 2, 13, 5}, {5}},
        {"a click on a marked number after four starts with it", {16, 3, 2, 13, 13}, {13}},
        {"the new group grows again", {16, 3, 2, 13, 5, 10, 16}, {5, 10, 16}},
        {"unmarking all", {16, 3, 3, 16}, {}},
        {"numbers outside 1 to 16 are ignored", {0, 17, 255, 16}, {16}},
    };
    for (const Case& c : cases) {
        const Marking marking = marked(c.clicks);
        EXPECT_EQ(asNumbers(marking.marked()), c.expected) << c.what;
        EXPECT_EQ(marking.empty(), c.expected.empty()) << c.what;
        EXPECT_EQ(marking.complete(), c.expected.size() == 4) << c.what;
        // The sum is added up from the expected list, not from the marking's own numbers, so a
        // wrong list cannot confirm itself.
        int sum = 0;
        for (int number : c.expected)
            sum += number;
        EXPECT_EQ(marking.sum(), sum) << c.what;
        // Asks about all 16 numbers, so that a mark left behind is noticed as well as a missing
        // one.
        for (int number = 1; number <= 16; ++number)
            EXPECT_EQ(marking.isMarked(static_cast<std::uint8_t>(number)),
                      std::find(c.expected.begin(), c.expected.end(), number) != c.expected.end())
                << c.what << ", number " << number;
    }
}

// The 48 clicks fill twelve groups, 1 to 4, then 5 to 8 and so on, with each fifth click starting
// the next. No number meets its own mark, so only the new start keeps the size down, and it is
// checked after every click.
TEST(Marking, NeverHoldsMoreThanFour) {
    Marking marking;
    for (int round = 0; round < 3; ++round)
        for (int number = 1; number <= 16; ++number) {
            marking.toggle(static_cast<std::uint8_t>(number));
            EXPECT_LE(marking.marked().size(), 4u);
        }
}

TEST(Marking, ClearRemovesAllMarks) {
    // Covers one mark, three marks and a complete group. The last matters most, as a click after
    // four marks follows a different rule from a click after fewer.
    for (const Numbers& clicks : {Numbers{16}, Numbers{16, 3, 2}, Numbers{16, 3, 2, 13}}) {
        Marking marking = marked(clicks);
        marking.clear();
        EXPECT_TRUE(marking.empty());
        EXPECT_EQ(marking.verdict(FoundGroups{}), std::nullopt);
        // After clearing, the next click is the first of a group, whatever was there before.
        marking.toggle(7);
        EXPECT_EQ(asNumbers(marking.marked()), Numbers{7});
    }
}

TEST(Marking, VerdictsOnFourMarks) {
    const int topRow = enumeratedIndex({16, 3, 2, 13});
    const int firstColumn = enumeratedIndex({16, 5, 9, 4});
    // A result of -1 must stop the test here: foundOf would cast it to a position far beyond the
    // last group.
    ASSERT_GE(topRow, 0);
    ASSERT_GE(firstColumn, 0);
    struct Case {
        const char* what;
        Numbers clicks;
        FoundGroups foundBefore;
        std::optional<Verdict> expected;
    };
    // A verdict holds its kind, the sum and the group's index, and all three are compared. The
    // index stays empty when the sum is not 34. The order of clicks does not matter, and another
    // group being found does not make the top row count as found.
    const std::vector<Case> cases = {
        {"fewer than four", {16, 3, 2}, FoundGroups{}, std::nullopt},
        {"none marked", {}, FoundGroups{}, std::nullopt},
        {"a new group", {16, 3, 2, 13}, FoundGroups{}, Verdict{VerdictKind::NewGroup, 34, topRow}},
        {"new while others are found",
         {13, 2, 16, 3},
         foundOf({firstColumn}),
         Verdict{VerdictKind::NewGroup, 34, topRow}},
        {"found before",
         {2, 13, 3, 16},
         foundOf({firstColumn, topRow}),
         Verdict{VerdictKind::FoundBefore, 34, topRow}},
        {"one short", {16, 3, 2, 12}, FoundGroups{}, Verdict{VerdictKind::NotMagic, 33, {}}},
        {"too much", {16, 15, 14, 13}, FoundGroups{}, Verdict{VerdictKind::NotMagic, 58, {}}},
        {"not 34 with everything found",
         {1, 2, 3, 4},
         FoundGroups{}.set(),
         Verdict{VerdictKind::NotMagic, 10, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marked(c.clicks).verdict(c.foundBefore), c.expected) << c.what;
}

TEST(Marking, OfGroupMarksTheGroupsNumbersAscending) {
    const std::vector<Numbers> expected = enumeratedGroups();
    for (int index = 0; index < GroupCount; ++index) {
        const Marking marking = Marking::ofGroup(index);
        EXPECT_EQ(asNumbers(marking.marked()), expected[index]);
        // Closes the circle from index to numbers and back: the verdict on the group's own marks
        // has to name the index the marking was made from.
        EXPECT_EQ(marking.verdict(FoundGroups{}), (Verdict{VerdictKind::NewGroup, 34, index}));
    }
}

// Each operation moves the number of cell (c, r) to the cell given here.
struct Move {
    // Becomes the last part of the test's name, so it must be unique and made up of letters,
    // digits and underscores only.
    const char* name;
    // The operation takes no arguments and returns nothing, as it rearranges the global square in
    // place.
    void (*operation)();
    std::pair<int, int> (*to)(int column, int row);
};

class MarksFollowTheirNumbers : public testing::TestWithParam<Move> {};

// The marking holds numbers, not cells. Moving the numbers must therefore move the marked cells
// along, although the operation is never handed the marking.
TEST_P(MarksFollowTheirNumbers, ThroughTheOperation) {
    const Move& move = GetParam();
    // An earlier test may have left the global square rearranged, so every operation starts from
    // the same arrangement.
    ResetSquare();
    // Three cells that no operation maps onto themselves as a set.
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {1, 0}, {2, 1}};
    Marking marking;
    // Reads the numbers before the operation runs; afterwards these cells may hold others.
    for (const auto& [column, row] : cells)
        marking.toggle(CellValue(column, row));
    const Marking before = marking;

    move.operation();

    // Sets are used because the cells are found again in scanning order, which need not be the
    // order they were marked in.
    std::set<std::pair<int, int>> expected;
    for (const auto& [column, row] : cells)
        expected.insert(move.to(column, row));
    std::set<std::pair<int, int>> markedCells;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (marking.isMarked(CellValue(column, row)))
                markedCells.insert({column, row});
    EXPECT_EQ(markedCells, expected);
    // The order of the marks has to survive too, since the running sum is written in that order.
    EXPECT_EQ(marking.marked(), before.marked());
}

INSTANTIATE_TEST_SUITE_P(Operations, MarksFollowTheirNumbers,
                         testing::Values(Move{"FlipTopBottom", FlipTopBottom,
                                              [](int c, int r) {
                                                  return std::pair{c, 3 - r};
                                              }},
                                         Move{"FlipLeftRight", FlipLeftRight,
                                              [](int c, int r) {
                                                  return std::pair{3 - c, r};
                                              }},
                                         Move{"RotateQuarterTurn", RotateQuarterTurn,
                                              [](int c, int r) {
                                                  // The cell at column 0, row 0 goes to column 0, row
                                                  // 3. The other two, (1, 0) and (2, 1), go to (0, 2)
                                                  // and (1, 1).
                                                  return std::pair{r, 3 - c};
                                              }},
                                         Move{"MirrorMainDiagonal", MirrorMainDiagonal,
                                              [](int c, int r) {
                                                  return std::pair{r, c};
                                              }},
                                         Move{"MirrorAntiDiagonal", MirrorAntiDiagonal,
                                              [](int c, int r) {
                                                  // The cell (2, 1) lies on this diagonal and maps to
                                                  // itself, while (0, 0) goes to (3, 3) and (1, 0) to
                                                  // (3, 2), so the set as a whole still changes.
                                                  return std::pair{3 - r, 3 - c};
                                              }}),
                         [](const auto& info) { return std::string(info.param.name); });
