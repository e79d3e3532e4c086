// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrangements.h"
#include "findtexts.h"
#include "grouppatterns.h"
#include "groups.h"
#include "language.h"
#include "patterns.h"
#include "square.h"
#include "squaredescription.h"
#include "symmetry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Clicks = std::vector<int>;

// Replays the clicks through toggle one by one, so the order matters and a repeated number takes
// its earlier mark away: 16, 3, 2, 3 leaves 16 and 2. The cast narrows to eight bits, which is
// ample for the numbers of the square.
Marking marked(const Clicks& clicks) {
    Marking marking;
    for (int number : clicks)
        marking.toggle(static_cast<std::uint8_t>(number));
    return marking;
}

// In the fixed order the groups begin 1 2 15 16, 1 3 14 16, 1 4 13 16 and end with 7 8 9 10.
constexpr int FirstGroup = 0;
// Group indices count from 0, while the texts count from 1, so index 2 is shown as "Gruppe 3".
constexpr int ThirdGroup = 2;
constexpr int LastGroup = 85;

// Builds the set of groups already found from their zero-based indices. Naming an index twice
// changes nothing, and an empty list gives a set with nothing found.
FoundGroups foundOf(std::initializer_list<int> groups) {
    FoundGroups found;
    for (int group : groups)
        found.set(static_cast<std::size_t>(group));
    return found;
}

} // namespace

// Covers how the text grows with the marks: nothing for no number, the bare number for one, and a
// full sum from two onwards. In the last row the second 3 unmarks it, so the remaining numbers
// close up to 16 + 2 = 18.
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
    // The pattern part of each text depends on where the numbers lie in the shared Square, so it
    // is put back to its starting arrangement first. Without this, an earlier change to Square
    // could turn "eine der vier Reihen" into another phrase.
    ResetSquare();
    // The numbers are given as they stand in the row, not ascending as in the fixed order.
    // Dereferencing needs a group to be there, which holds because 16 + 3 + 2 + 13 = 34.
    const int topRow = *groupIndex({16, 3, 2, 13});
    struct Case {
        Clicks clicks;
        // Holds the groups found before the last click and decides between "neu gefunden" and
        // "schon gefunden". It is independent of foundCount, which is only printed: the first row
        // pairs an empty set with 12 and expects "12 von 86".
        FoundGroups foundBefore;
        int foundCount;
        std::string text;
        std::string speech;
    };
    // The rows vary one thing at a time: new or repeated group, the pattern it belongs to, and a
    // wrong sum. The last two rows show that a sum other than 34 mentions neither count nor
    // pattern, whether no group or every group has been found. The second row clicks the top row
    // backwards and must still be recognised as the same group.
    const std::vector<Case> cases = {
        {{16, 3, 2, 13},
         FoundGroups{},
         12,
         "16 + 3 + 2 + 13 = 34 · neu gefunden, 12 von 86 · eine der vier Reihen",
         "16 + 3 + 2 + 13 = 34. Neu gefunden, 12 von 86, eine der vier Reihen"},
        {{13, 2, 3, 16},
         foundOf({topRow}),
         1,
         "13 + 2 + 3 + 16 = 34 · schon gefunden, 1 von 86 · eine der vier Reihen",
         "13 + 2 + 3 + 16 = 34. Schon gefunden, 1 von 86, eine der vier Reihen"},
        {{16, 10, 7, 1},
         FoundGroups{},
         12,
         "16 + 10 + 7 + 1 = 34 · neu gefunden, 12 von 86 · eine der zwei Diagonalen",
         "16 + 10 + 7 + 1 = 34. Neu gefunden, 12 von 86, eine der zwei Diagonalen"},
        // The top left quarter of the square.
        {{16, 3, 5, 10},
         FoundGroups{},
         3,
         "16 + 3 + 5 + 10 = 34 · neu gefunden, 3 von 86 · eines der vier Quadrate",
         "16 + 3 + 5 + 10 = 34. Neu gefunden, 3 von 86, eines der vier Quadrate"},
        {{1, 2, 15, 16},
         FoundGroups{},
         2,
         "1 + 2 + 15 + 16 = 34 · neu gefunden, 2 von 86 · eines der zwei links gedrehten "
         "Parallelogramme",
         "1 + 2 + 15 + 16 = 34. Neu gefunden, 2 von 86, eines der zwei links gedrehten "
         "Parallelogramme"},
        {{13, 5, 15, 1},
         FoundGroups{},
         2,
         "13 + 5 + 15 + 1 = 34 · neu gefunden, 2 von 86 · kein Muster der Liste",
         "13 + 5 + 15 + 1 = 34. Neu gefunden, 2 von 86, kein Muster der Liste"},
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
        // The verdict is dereferenced below, so an empty one must end the test here; an EXPECT
        // would carry on into undefined behaviour.
        ASSERT_TRUE(verdict);
        // Both forms come from the same verdict. The screen text separates its parts with a middle
        // dot, the speech with full stops and commas and a capital after the full stop.
        EXPECT_EQ(view::verdictText(marking, *verdict, c.foundCount, Square), c.text);
        EXPECT_EQ(view::verdictSpeech(marking, *verdict, c.foundCount, Square), c.speech);
    }
}

// Every group on every arrangement names the patterns whose groups of cells hold its numbers
// there, each in the learner's words for one of that pattern's groups, or says it is none.
TEST(FindTexts, PatternsBehindEveryGroupOnEveryArrangement) {
    // Indexed by pattern number, so the order must follow the numbering used by PatternCellSlot.
    // Entry 0 is an unused placeholder, because the search below starts at pattern 1.
    const std::vector<std::string> phrases = {
        "",
        "eine der vier Spalten",
        "eine der vier Reihen",
        "eine der zwei Diagonalen",
        "eines der zwei Quadrate",
        "eines der zwei Rechtecke",
        "eines der zwei schrägen Rechtecke",
        "einer der zwei Rhomben",
        "eines der zwei rechtsverschobenen Quadrate",
        "eines der zwei linksverschobenen Quadrate",
        "eines der vier Quadrate",
        "eines der zwei Parallelogramme",
        "eines der zwei gedrehten Parallelogramme",
        "eines der zwei gedrehten Quadrate",
        "eines der zwei links gedrehten Parallelogramme",
        "eines der zwei rechts gedrehten Parallelogramme",
        "eine der zwei verschobenen Zeilen",
        "eine der zwei verschobenen Spalten",
    };
    // Stops the test before the loop can index past the end of phrases if a pattern has been added
    // without its phrase here.
    ASSERT_EQ(phrases.size(), static_cast<std::size_t>(PatternCount));
    std::set<std::string> named;
    int groupsOfNoPattern = 0;
    for (const Arrangement& arrangement : reachableArrangements()) {
        for (int group = 0; group < GroupCount; ++group) {
            // The pattern and slot whose cells hold the group's numbers, looked up cell by cell.
            std::string expected;
            const NumberGroup& numbers = SumGroups().at(static_cast<std::size_t>(group));
            for (SumPattern pattern = 1; pattern < PatternCount; ++pattern) {
                // All four slots are tried for every pattern. A slot that no cell belongs to keeps
                // held at 0 and so adds nothing.
                for (int slot = 0; slot < 4; ++slot) {
                    // Counts the cells of this slot whose number belongs to the group. For 16, 3,
                    // 2, 13 on the starting square, the top row reaches 4, while each column holds
                    // just one of them and stops at 1.
                    int held = 0;
                    for (int column = 0; column < 4; ++column)
                        for (int row = 0; row < 4; ++row)
                            if (PatternCellSlot(pattern, column, row) == slot &&
                                std::find(numbers.begin(), numbers.end(),
                                          arrangement[cellIndex(column, row)]) != numbers.end())
                                ++held;
                    // Several matching patterns are joined with " und " in ascending pattern
                    // order, so patternsText has to name them in that order too.
                    if (held == 4)
                        expected += (expected.empty() ? "" : " und ") +
                                    phrases[static_cast<std::size_t>(pattern)];
                }
            }
            if (expected.empty()) {
                expected = "kein Muster der Liste";
                ++groupsOfNoPattern;
            }
            // Gathers the distinct texts over all arrangements. The 17 real phrases and "kein
            // Muster der Liste" make 18, which equals phrases.size() because the empty entry 0 is
            // counted there. A joined text would count as one more name.
            named.insert(expected);
            EXPECT_EQ(view::patternsText(group, arrangement), expected) << "group " << group;
        }
    }
    // Each phrase is reached, and so is a group outside the list's patterns.
    EXPECT_EQ(named.size(), phrases.size());
    // The size of the set alone can't tell which texts are in it, so this confirms separately that
    // the fallback text was really expected somewhere.
    EXPECT_GT(groupsOfNoPattern, 0);
}

// Takes the first, third and last index to pin the shift from zero-based index to spoken number at
// both ends of the range.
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

// Reviewing the found groups counts them: the place of the group among the found ones.
TEST(FindTexts, ReviewOfTheFoundGroupsCountsTheFoundOnes) {
    // Index 40 has no row of its own but still takes a place: group 85 is fourth because 0, 2 and
    // 40 come before it, and group 2 is second because only 0 does.
    const FoundGroups found = foundOf({FirstGroup, ThirdGroup, 40, LastGroup});
    struct Case {
        int group;
        std::string text;
    };
    const std::vector<Case> cases = {
        {FirstGroup, "Gefundene Gruppe 1 von 4: 1 + 2 + 15 + 16"},
        {ThirdGroup, "Gefundene Gruppe 2 von 4: 1 + 4 + 13 + 16"},
        {LastGroup, "Gefundene Gruppe 4 von 4: 7 + 8 + 9 + 10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view::foundReviewText(c.group, found), c.text);
    // With every group found, the place among the found ones equals the group's own number.
    EXPECT_EQ(view::foundReviewText(LastGroup, FoundGroups{}.set()),
              "Gefundene Gruppe 86 von 86: 7 + 8 + 9 + 10");
}

TEST(FindTexts, SummaryOfTheFoundGroups) {
    // Zero gets a sentence of its own instead of "0 von 86 gefunden".
    EXPECT_EQ(view::foundCountText(0), "Noch keine Gruppe gefunden");
    EXPECT_EQ(view::foundCountText(1), "1 von 86 gefunden");
    EXPECT_EQ(view::foundCountText(86), "86 von 86 gefunden");
}

// Praise at 10, 20, the half and all, only when the count has just been reached; the count
// itself always.
TEST(FindTexts, MilestonesAndTheCountLine) {
    struct Case {
        int foundCount;
        std::string praise;
    };
    // Each milestone is tested with its neighbours, so praise given one group early or late fails.
    // The half is 86 / 2 = 43.
    const std::vector<Case> cases = {
        {0, ""},
        {1, ""},
        {9, ""},
        {10, "Schon zehn Gruppen – weiter so!"},
        {11, ""},
        {20, "Zwanzig Gruppen – stark!"},
        {42, ""},
        {43, "Schon die Hälfte!"},
        {44, ""},
        {85, ""},
        {86, "Geschafft! Alle 86 Gruppen gefunden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foundCount);
        EXPECT_EQ(view::milestoneText(c.foundCount), c.praise);
        const std::string count = "Gefunden: " + std::to_string(c.foundCount) + " von 86";
        // The flag says whether the count has just been reached. With false even a milestone such
        // as 10 shows the bare count; with true the praise follows after a middle dot, if there is
        // any.
        EXPECT_EQ(view::progressText(c.foundCount, false), count);
        EXPECT_EQ(view::progressText(c.foundCount, true),
                  c.praise.empty() ? count : count + " · " + c.praise);
    }
}

TEST(FindTexts, SpokenAfterEachToggle) {
    ResetSquare();
    const int topRow = *groupIndex({16, 3, 2, 13});
    struct Case {
        Clicks clicks;
        FoundGroups foundBefore;
        int foundCount;
        std::string speech;
    };
    // The last click of each row is the number being announced. One number left reads "Summe 3",
    // two or three are written out as a sum, and none gives "Keine Zahl markiert".
    const std::vector<Case> cases = {
        {{16}, {}, 0, "16 markiert. Summe 16"},
        {{16, 3, 11}, {}, 0, "11 markiert. 16 + 3 + 11 = 30"},
        {{16, 3, 16}, {}, 0, "16 nicht mehr markiert. Summe 3"},
        {{16, 3, 2, 16}, {}, 0, "16 nicht mehr markiert. 3 + 2 = 5"},
        {{16, 16}, {}, 0, "16 nicht mehr markiert. Keine Zahl markiert"},
        {{16, 3, 2, 13},
         {},
         1,
         "13 markiert. 16 + 3 + 2 + 13 = 34. Neu gefunden, 1 von 86, eine der vier Reihen"},
        {{16, 3, 2, 13},
         foundOf({topRow}),
         5,
         "13 markiert. 16 + 3 + 2 + 13 = 34. Schon gefunden, 5 von 86, eine der vier Reihen"},
        {{16, 3, 2, 12}, {}, 0, "12 markiert. 16 + 3 + 2 + 12 = 33, nicht 34"},
        // A new group that reaches a milestone brings its praise; a repeat at that count none.
        {{16, 3, 2, 13},
         {},
         43,
         "13 markiert. 16 + 3 + 2 + 13 = 34. Neu gefunden, 43 von 86, eine der vier Reihen. "
         "Schon die Hälfte!"},
        {{16, 3, 2, 13},
         foundOf({topRow}),
         43,
         "13 markiert. 16 + 3 + 2 + 13 = 34. Schon gefunden, 43 von 86, eine der vier Reihen"},
        // After a verdict the next click starts a new group.
        {{16, 3, 2, 13, 5}, {}, 1, "5 markiert. Summe 5"},
    };
    for (const Case& c : cases) {
        // The marking already includes the last click. toggleSpeech gets no flag for the
        // direction, so it has to tell "markiert" from "nicht mehr markiert" by whether the number
        // is still in the marking.
        const Marking after = marked(c.clicks);
        // Needs at least one click, since back() on an empty vector is undefined; every row has
        // one.
        const auto toggled = static_cast<std::uint8_t>(c.clicks.back());
        EXPECT_EQ(
            view::toggleSpeech(toggled, after, after.verdict(c.foundBefore), c.foundCount, Square),
            c.speech);
    }
}

TEST(Language, FillPutsTheArgumentsInTheirPlaces) {
    struct Case {
        std::string_view text;
        std::vector<std::string> arguments;
        std::string filled;
    };
    // A place is a per cent sign and a single digit, so "%10" is place 1 followed by a plain 0.
    // The lone "%" checks that a sign at the very end is kept and nothing is read beyond it.
    const std::vector<Case> cases = {
        {"%1 von %2", {"12", "86"}, "12 von 86"},
        // A translation puts the places in its own order, or uses one twice.
        {"%2: %1", {"12", "86"}, "86: 12"},
        {"%1 + %1", {"3"}, "3 + 3"},
        // An argument is never read as a text with places of its own.
        {"%1 und %2", {"%2", "x"}, "%2 und x"},
        // A place with no argument, and a per cent sign of its own, stay as they are.
        {"%1 %3 100%", {"a", "b"}, "a %3 100%"},
        {"%10", {"1"}, "10"},
        {"%", {"a"}, "%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view::fill(c.text, c.arguments), c.filled) << c.text;
}

// Every text that the finding and the square's description build comes whole from the language:
// a language that brackets each of its texts brackets every text built.
TEST(Language, EveryTextBuiltComesFromTheLanguage) {
    const view::Language bracketed([](const char*, const char* german) {
        return std::string(1, '[').append(german).append("]");
    });
    ResetSquare();
    const Marking three = marked({16, 3, 2});
    const Marking group = marked({16, 3, 2, 13});
    const Verdict newGroup = *group.verdict({});
    // The arguments are chosen to reach different branches: counts 0 and 3, progress with and
    // without praise, a group with and without a pattern, and toggles that mark, unmark or
    // complete a group. The operation name is passed in already bracketed, as a translated name
    // would be.
    const std::vector<std::string> texts = {
        view::verdictText(group, newGroup, 1, Square, bracketed),
        view::verdictText(marked({16, 3, 2, 12}), *marked({16, 3, 2, 12}).verdict({}), 0, Square,
                          bracketed),
        view::reviewText(5, true, bracketed),
        view::foundReviewText(5, foundOf({5}), bracketed),
        view::foundCountText(0, bracketed),
        view::foundCountText(3, bracketed),
        view::progressText(3, true, bracketed),
        view::progressText(10, true, bracketed),
        view::milestoneText(86, bracketed),
        view::patternsText(1, Square, bracketed),
        view::patternsText(*groupIndex({16, 10, 7, 1}), Square, bracketed),
        view::toggleSpeech(2, three, std::nullopt, 0, Square, bracketed),
        view::toggleSpeech(16, marked({16}), std::nullopt, 0, Square, bracketed),
        view::toggleSpeech(16, Marking{}, std::nullopt, 0, Square, bracketed),
        view::toggleSpeech(13, group, newGroup, 1, Square, bracketed),
        view::toggleSpeech(13, group, newGroup, 20, Square, bracketed),
        view::verdictSpeech(group, newGroup, 1, Square, bracketed),
        view::reviewSpeech(5, false, bracketed),
        view::marksClearedSpeech(bracketed),
        view::cellText(Square, 0, 0, 0, bracketed),
        view::cellText(Square, 3, 0, 0, bracketed),
        view::patternDescription(Square, 0, bracketed),
        view::patternDescription(Square, 3, bracketed),
        view::arrangementText(Square, bracketed),
        view::entryDescription(Square, 4, bracketed),
        view::operationAnnouncement("[gedreht]", Square, 0, bracketed),
        view::operationAnnouncement("[gedreht]", Square, 3, bracketed),
    };
    for (const std::string& text : texts) {
        // front and back are undefined on an empty string, so emptiness has to end the test before
        // they are called.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.front(), '[') << text;
        EXPECT_EQ(text.back(), ']') << text;
    }
    // The list entry inside a description is looked up as well, under its own context.
    const view::Language entries([](const char* context, const char* german) {
        // Wrapping the pointer in a string_view compares the characters; comparing it directly
        // with the literal would compare addresses. Only texts looked up under "patterns" get
        // angle brackets, and the rest pass through unchanged.
        return std::string_view(context) == "patterns"
                   ? std::string(1, '<').append(german).append(">")
                   : std::string(german);
    });
    // Only the pattern's name carries the angle brackets, which shows that it was looked up
    // separately from the sentence around it.
    EXPECT_EQ(view::patternDescription(Square, 3, entries),
              "<zwei Diagonalen>: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34");
}
