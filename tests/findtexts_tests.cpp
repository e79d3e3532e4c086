// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "findtexts.h"
#include "groups.h"
#include "language.h"
#include "square.h"
#include "squaredescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Clicks = std::vector<int>;

// Replays the clicks one at a time through toggle, so the marking ends as the same clicks in the
// window would leave it. A repeated number loses its mark, and a click after four marks begins a
// new group: {16, 3, 2, 3} leaves 16 and 2.
Marking marked(const Clicks& clicks) {
    Marking marking;
    // The cast drops higher bits without a word, so 272 would arrive as 16. Keep the numbers in
    // the tables below 256.
    for (int number : clicks)
        marking.toggle(static_cast<std::uint8_t>(number));
    return marking;
}

// In the fixed order the groups begin 1 2 15 16, 1 3 14 16, 1 4 13 16 and end with 7 8 9 10.
constexpr int FirstGroup = 0;
// These indices count from zero while the texts count from one: index 2 is "Gruppe 3" and index 85
// is "Gruppe 86".
constexpr int ThirdGroup = 2;
constexpr int LastGroup = 85;

// Takes zero-based group indices, not the numbers in a group. An empty list gives the state in
// which nothing is found yet.
FoundGroups foundOf(std::initializer_list<int> groups) {
    FoundGroups found;
    for (int group : groups)
        found.set(static_cast<std::size_t>(group));
    return found;
}

} // namespace

// The sum appears only from two marks on: a single number stands alone and no mark gives an empty
// text. {16, 3, 2} and {2, 16, 3} both add up to 21, but each keeps its own order of clicks.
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
    // groupIndex gives an optional, which may be dereferenced here because 16 + 3 + 2 + 13 is 34
    // and the numbers differ. Four numbers that are no group would leave it empty.
    const int topRow = *groupIndex({16, 3, 2, 13});
    struct Case {
        Clicks clicks;
        FoundGroups foundBefore;
        int foundCount;
        std::string text;
        std::string speech;
    };
    // The screen text joins its parts with a middle dot, the speech with a full stop and a capital
    // letter. The count is printed as handed over, so 12 goes with an empty found set: that set
    // only decides between new and found before. The second case clicks the top row in another
    // order, which changes the sum's text but not the group recognised.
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
        // The lines below dereference the verdict, so a missing one has to end the test here.
        ASSERT_TRUE(verdict);
        EXPECT_EQ(view::verdictText(marking, *verdict, c.foundCount), c.text);
        EXPECT_EQ(view::verdictSpeech(marking, *verdict, c.foundCount), c.speech);
    }
}

// Only the index and the found flag go in. The four numbers are looked up from the index and come
// out ascending, whatever order they were once clicked in.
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

// Zero has a sentence of its own. From one on, the count is put before the fixed total of 86.
TEST(FindTexts, SummaryOfTheFoundGroups) {
    EXPECT_EQ(view::foundCountText(0), "Noch keine Gruppe gefunden");
    EXPECT_EQ(view::foundCountText(1), "1 von 86 gefunden");
    EXPECT_EQ(view::foundCountText(86), "86 von 86 gefunden");
}

// The ending depends on how many marks remain after the click: none, one with "Summe", two or
// three with the running sum, or four with the verdict.
TEST(FindTexts, SpokenAfterEachToggle) {
    const int topRow = *groupIndex({16, 3, 2, 13});
    struct Case {
        Clicks clicks;
        FoundGroups foundBefore;
        int foundCount;
        std::string speech;
    };
    // In {16, 3, 2, 16} the last click takes 16 off again, so the speech names 16 but adds up only
    // the remaining 3 + 2 = 5.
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
        // Only the last click is announced, and the marking passed along already includes its
        // effect. Whether the speech says marked or no longer marked must follow from that later
        // state. A case needs at least one click, as back() on an empty list is undefined.
        const auto toggled = static_cast<std::uint8_t>(c.clicks.back());
        // With fewer than four marks the verdict is an empty optional, and it is passed on as such
        // instead of being dereferenced.
        EXPECT_EQ(view::toggleSpeech(toggled, after, after.verdict(c.foundBefore), c.foundCount),
                  c.speech);
    }
}

TEST(Language, FillPutsTheArgumentsInTheirPlaces) {
    struct Case {
        std::string_view text;
        std::vector<std::string> arguments;
        std::string filled;
    };
    // The case with "%2" as an argument rules out filling one place after the other: that would
    // turn "%1 und %2" first into "%2 und %2" and then into "x und x". "%10" shows that a place
    // has a single digit, so the 0 stays as text behind the first argument.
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
    // This lookup ignores the context and brackets whatever German text it is asked for. A text
    // that was built without the lookup at its start or end lacks the bracket there.
    const view::Language bracketed([](const char*, const char* german) {
        return std::string(1, '[').append(german).append("]");
    });
    // Square is global, and the description calls below read it, so it has to be in its starting
    // arrangement first.
    ResetSquare();
    const Marking three = marked({16, 3, 2});
    const Marking group = marked({16, 3, 2, 13});
    const Verdict newGroup = *group.verdict({});
    // The calls differ in their values to reach different wordings, such as a count of 0 and of 3,
    // or a number marked and one unmarked. The operation's name is the caller's own text, so it is
    // handed over with its brackets already on.
    const std::vector<std::string> texts = {
        view::verdictText(group, newGroup, 1, bracketed),
        view::verdictText(marked({16, 3, 2, 12}), *marked({16, 3, 2, 12}).verdict({}), 0,
                          bracketed),
        view::reviewText(5, true, bracketed),
        view::foundCountText(0, bracketed),
        view::foundCountText(3, bracketed),
        view::toggleSpeech(2, three, std::nullopt, 0, bracketed),
        view::toggleSpeech(16, marked({16}), std::nullopt, 0, bracketed),
        view::toggleSpeech(16, Marking{}, std::nullopt, 0, bracketed),
        view::toggleSpeech(13, group, newGroup, 1, bracketed),
        view::verdictSpeech(group, newGroup, 1, bracketed),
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
        // front() and back() are undefined on an empty string, so an empty text must stop the test
        // before them.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.front(), '[') << text;
        EXPECT_EQ(text.back(), ']') << text;
    }
    // The list entry inside a description is looked up as well, under its own context.
    const view::Language entries([](const char* context, const char* german) {
        // Comparing through string_view compares the characters. A plain == on two char pointers
        // would compare addresses.
        return std::string_view(context) == "patterns"
                   ? std::string(1, '<').append(german).append(">")
                   : std::string(german);
    });
    // Only the entry's name gets angle brackets. The sentence around it is looked up under another
    // context and comes back unchanged.
    EXPECT_EQ(view::patternDescription(Square, 3, entries),
              "<zwei Diagonalen>: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34");
}
