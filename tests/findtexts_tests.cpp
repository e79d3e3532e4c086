// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "findtexts.h"
#include "groups.h"
#include "square.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Clicks = std::vector<int>;

Marking marked(const Clicks& clicks) {
    Marking marking;
    for (int number : clicks)
        marking.toggle(static_cast<std::uint8_t>(number));
    return marking;
}

// In the fixed order the groups begin 1 2 15 16, 1 3 14 16, 1 4 13 16 and end with 7 8 9 10.
constexpr int FirstGroup = 0;
constexpr int ThirdGroup = 2;
constexpr int LastGroup = 85;

FoundGroups foundOf(std::initializer_list<int> groups) {
    FoundGroups found;
    for (int group : groups)
        found.set(static_cast<std::size_t>(group));
    return found;
}

} // namespace

TEST(FindTexts, RunningSumInTheOrderMarked) {
    struct Case {
        Clicks clicks;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{16}, "16"},
        {{16, 3}, "16 + 3 = 19"},
        {{16, 3, 2}, "16 + 3 + 2 = 21"},
        {{2, 16, 3}, "2 + 16 + 3 = 21"},
        {{16, 3, 2, 3}, "16 + 2 = 18"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view::runningSumText(marked(c.clicks)), c.text);
}

TEST(FindTexts, VerdictOnScreenAndSpoken) {
    const int topRow = *groupIndex({16, 3, 2, 13});
    struct Case {
        Clicks clicks;
        FoundGroups foundBefore;
        int foundCount;
        std::string text;
        std::string speech;
    };
    const std::vector<Case> cases = {
        {{16, 3, 2, 13},
         FoundGroups{},
         12,
         "16 + 3 + 2 + 13 = 34 · neu gefunden, 12 von 86",
         "16 + 3 + 2 + 13 = 34. Neu gefunden, 12 von 86"},
        {{13, 2, 3, 16},
         foundOf({topRow}),
         1,
         "13 + 2 + 3 + 16 = 34 · schon gefunden, 1 von 86",
         "13 + 2 + 3 + 16 = 34. Schon gefunden, 1 von 86"},
        {{16, 3, 2, 12},
         FoundGroups{},
         0,
         "16 + 3 + 2 + 12 = 33, nicht 34",
         "16 + 3 + 2 + 12 = 33, nicht 34"},
        {{16, 15, 14, 13},
         FoundGroups{}.set(),
         86,
         "16 + 15 + 14 + 13 = 58, nicht 34",
         "16 + 15 + 14 + 13 = 58, nicht 34"},
    };
    for (const Case& c : cases) {
        const Marking marking = marked(c.clicks);
        const std::optional<Verdict> verdict = marking.verdict(c.foundBefore);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(view::verdictText(marking, *verdict, c.foundCount), c.text);
        EXPECT_EQ(view::verdictSpeech(marking, *verdict, c.foundCount), c.speech);
    }
}

TEST(FindTexts, ReviewOfOneGroup) {
    struct Case {
        int group;
        bool found;
        std::string text;
        std::string speech;
    };
    const std::vector<Case> cases = {
        {FirstGroup, true, "Gruppe 1 von 86: 1 + 2 + 15 + 16 · gefunden",
         "Gruppe 1 von 86: 1 + 2 + 15 + 16. Gefunden"},
        {ThirdGroup, false, "Gruppe 3 von 86: 1 + 4 + 13 + 16 · noch nicht gefunden",
         "Gruppe 3 von 86: 1 + 4 + 13 + 16. Noch nicht gefunden"},
        {LastGroup, true, "Gruppe 86 von 86: 7 + 8 + 9 + 10 · gefunden",
         "Gruppe 86 von 86: 7 + 8 + 9 + 10. Gefunden"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view::reviewText(c.group, c.found), c.text);
        EXPECT_EQ(view::reviewSpeech(c.group, c.found), c.speech);
    }
}

TEST(FindTexts, SummaryOfTheFoundGroups) {
    EXPECT_EQ(view::foundCountText(0), "Noch keine Gruppe gefunden");
    EXPECT_EQ(view::foundCountText(1), "1 von 86 gefunden");
    EXPECT_EQ(view::foundCountText(86), "86 von 86 gefunden");

    EXPECT_EQ(view::foundGroupsList(FoundGroups{}), std::vector<std::string>{});
    EXPECT_EQ(view::foundGroupsList(foundOf({LastGroup, FirstGroup, ThirdGroup})),
              (std::vector<std::string>{"Gruppe 1: 1 + 2 + 15 + 16", "Gruppe 3: 1 + 4 + 13 + 16",
                                        "Gruppe 86: 7 + 8 + 9 + 10"}));
    EXPECT_EQ(view::foundGroupsList(FoundGroups{}.set()).size(), 86u);
}

TEST(FindTexts, FocusedCellNamesRowColumnNumberAndMark) {
    ResetSquare();
    const Arrangement start = Square;
    RotateQuarterTurn();
    const Arrangement turned = Square;
    const Marking elevenMarked = marked({11});
    struct Case {
        const Arrangement& square;
        int column, row;
        std::string speech;
    };
    const std::vector<Case> cases = {
        {start, 0, 0, "Reihe 1, Spalte 1: 16"},
        {start, 2, 1, "Reihe 2, Spalte 3: 11, markiert"},
        {start, 1, 2, "Reihe 3, Spalte 2: 6"},
        {start, 3, 3, "Reihe 4, Spalte 4: 1"},
        // The mark goes with its number when the square is turned.
        {turned, 2, 1, "Reihe 2, Spalte 3: 7"},
        {turned, 1, 1, "Reihe 2, Spalte 2: 11, markiert"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view::cellSpeech(c.square, elevenMarked, c.column, c.row), c.speech);
}

TEST(FindTexts, SpokenAfterEachToggle) {
    const int topRow = *groupIndex({16, 3, 2, 13});
    struct Case {
        Clicks clicks;
        FoundGroups foundBefore;
        int foundCount;
        std::string speech;
    };
    const std::vector<Case> cases = {
        {{16}, {}, 0, "16 markiert. Summe 16"},
        {{16, 3, 11}, {}, 0, "11 markiert. 16 + 3 + 11 = 30"},
        {{16, 3, 16}, {}, 0, "16 nicht mehr markiert. Summe 3"},
        {{16, 3, 2, 16}, {}, 0, "16 nicht mehr markiert. 3 + 2 = 5"},
        {{16, 16}, {}, 0, "16 nicht mehr markiert. Keine Zahl markiert"},
        {{16, 3, 2, 13}, {}, 1, "13 markiert. 16 + 3 + 2 + 13 = 34. Neu gefunden, 1 von 86"},
        {{16, 3, 2, 13},
         foundOf({topRow}),
         5,
         "13 markiert. 16 + 3 + 2 + 13 = 34. Schon gefunden, 5 von 86"},
        {{16, 3, 2, 12}, {}, 0, "12 markiert. 16 + 3 + 2 + 12 = 33, nicht 34"},
        // After a verdict the next click starts a new group.
        {{16, 3, 2, 13, 5}, {}, 1, "5 markiert. Summe 5"},
    };
    for (const Case& c : cases) {
        const Marking after = marked(c.clicks);
        const auto toggled = static_cast<std::uint8_t>(c.clicks.back());
        EXPECT_EQ(view::toggleSpeech(toggled, after, after.verdict(c.foundBefore), c.foundCount),
                  c.speech);
    }
}
