// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "findtexts.h"

#include <array>
#include <string_view>

namespace view {

namespace {

// Every text whole, with %1, %2 ... where numbers and sums go, so that a translation can put
// them in the order its language needs. Screen texts join parts with " · ", spoken ones make
// sentences of them, which a speech synthesiser reads more naturally.
namespace sentence {

// Each language lookup in this file passes this context, and the MQ_TEXT entries spell the same
// word out again, so the two have to change together.
constexpr char Context[] = "finding";
constexpr std::string_view Plus = " + ";
// Goes to fill() directly without a language lookup, as it holds nothing but placeholders and a
// sign.
constexpr std::string_view RunningSum = "%1 = %2";
// NewGroup, FoundBefore and their two spoken counterparts get the same five values from verdictIn:
// the terms, their sum, the found count, the number of groups and the pattern phrase. A
// placeholder has to keep its meaning in all four.
constexpr char NewGroup[] = MQ_TEXT("finding", "%1 = %2 · neu gefunden, %3 von %4 · %5");
constexpr char FoundBefore[] = MQ_TEXT("finding", "%1 = %2 · schon gefunden, %3 von %4 · %5");
// Serves screen and speech alike, since it has no middle dot that would need a spoken variant. %3
// is the magic sum.
constexpr char NotMagic[] = MQ_TEXT("finding", "%1 = %2, nicht %3");
constexpr char ReviewFound[] = MQ_TEXT("finding", "Gruppe %1 von %2: %3 · gefunden");
constexpr char ReviewNotFound[] = MQ_TEXT("finding", "Gruppe %1 von %2: %3 · noch nicht gefunden");
constexpr char FoundReview[] = MQ_TEXT("finding", "Gefundene Gruppe %1 von %2: %3");
constexpr char FoundCount[] = MQ_TEXT("finding", "%1 von %2 gefunden");
constexpr char Progress[] = MQ_TEXT("finding", "Gefunden: %1 von %2");
constexpr char ProgressAndPraise[] = MQ_TEXT("finding", "Gefunden: %1 von %2 · %3");
constexpr char NoneFound[] = MQ_TEXT("finding", "Noch keine Gruppe gefunden");

constexpr char SingleSumSpeech[] = MQ_TEXT("finding", "Summe %1");
// %2 takes either the sum so far or, once the marking is complete, the whole verdict with any
// praise, so it has to read as a sentence of its own.
constexpr char MarkedSpeech[] = MQ_TEXT("finding", "%1 markiert. %2");
constexpr char UnmarkedSpeech[] = MQ_TEXT("finding", "%1 nicht mehr markiert. %2");
constexpr char LastUnmarkedSpeech[] =
    MQ_TEXT("finding", "%1 nicht mehr markiert. Keine Zahl markiert");
constexpr char NewGroupSpeech[] = MQ_TEXT("finding", "%1 = %2. Neu gefunden, %3 von %4, %5");
constexpr char FoundBeforeSpeech[] = MQ_TEXT("finding", "%1 = %2. Schon gefunden, %3 von %4, %5");
constexpr char PraiseSpeech[] = MQ_TEXT("finding", "%1. %2");
constexpr char ReviewFoundSpeech[] = MQ_TEXT("finding", "Gruppe %1 von %2: %3. Gefunden");
constexpr char ReviewNotFoundSpeech[] =
    MQ_TEXT("finding", "Gruppe %1 von %2: %3. Noch nicht gefunden");
constexpr char MarksClearedSpeech[] = MQ_TEXT("finding", "Alle Markierungen aufgehoben");

// Each pattern of the list as one of its groups, in the order of the list: the article agrees
// with the shape's gender, and the shape stands in the plural.
constexpr std::array<const char*, PatternCount - 1> PatternGroups = {
    MQ_TEXT("finding", "eine der vier Spalten"),
    MQ_TEXT("finding", "eine der vier Reihen"),
    MQ_TEXT("finding", "eine der zwei Diagonalen"),
    MQ_TEXT("finding", "eines der zwei Quadrate"),
    MQ_TEXT("finding", "eines der zwei Rechtecke"),
    MQ_TEXT("finding", "eines der zwei schrägen Rechtecke"),
    MQ_TEXT("finding", "einer der zwei Rhomben"),
    MQ_TEXT("finding", "eines der zwei rechtsverschobenen Quadrate"),
    MQ_TEXT("finding", "eines der zwei linksverschobenen Quadrate"),
    MQ_TEXT("finding", "eines der vier Quadrate"),
    MQ_TEXT("finding", "eines der zwei Parallelogramme"),
    MQ_TEXT("finding", "eines der zwei gedrehten Parallelogramme"),
    MQ_TEXT("finding", "eines der zwei gedrehten Quadrate"),
    MQ_TEXT("finding", "eines der zwei links gedrehten Parallelogramme"),
    MQ_TEXT("finding", "eines der zwei rechts gedrehten Parallelogramme"),
    MQ_TEXT("finding", "eine der zwei verschobenen Zeilen"),
    MQ_TEXT("finding", "eine der zwei verschobenen Spalten"),
};
// Stands in for a pattern phrase as %5 of the verdict texts, so it is worded to fit after a comma
// or a dot.
constexpr char NoPattern[] = MQ_TEXT("finding", "kein Muster der Liste");

// The counts that earn a word of praise, each with its word.
struct Milestone {
    // Compared for equality, not as a threshold: 10 earns its word, 11 earns none.
    int foundCount;
    const char* praise;
};
// The counts and the words that name them are fixed here and do not follow GroupCount: 43 is half
// of 86, and the last text spells 86 out. A different number of groups needs new entries.
constexpr std::array<Milestone, 4> Milestones = {{
    {10, MQ_TEXT("finding", "Schon zehn Gruppen – weiter so!")},
    {20, MQ_TEXT("finding", "Zwanzig Gruppen – stark!")},
    {43, MQ_TEXT("finding", "Schon die Hälfte!")},
    {86, MQ_TEXT("finding", "Geschafft! Alle 86 Gruppen gefunden.")},
}};

} // namespace sentence

std::string number(int value) {
    return std::to_string(value);
}

// A template so that it takes both the marked numbers and a stored sum group. 16, 3 and 2 become
// "16 + 3 + 2"; no numbers give an empty text. The values are bytes, and number() widens them to
// int so that they come out as digits, not characters.
template <class Numbers> std::string terms(const Numbers& numbers) {
    std::string text;
    for (const std::uint8_t value : numbers) {
        // An empty text marks the first term, which works because number() never returns an empty
        // string.
        if (!text.empty())
            text += sentence::Plus;
        text += number(value);
    }
    return text;
}

// The sum a screen reader hears after a mark: a single number is called a sum, so that it is
// not heard as the number just marked once more.
std::string spokenSum(const Marking& marking, const Language& language) {
    // With only 7 marked this gives "Summe 7", where runningSumText would give a bare "7".
    if (marking.marked().size() == 1)
        return fill(language(sentence::Context, sentence::SingleSumSpeech),
                    {number(marking.sum())});
    return runningSumText(marking);
}

// Shared by verdictText and verdictSpeech, which differ only in the templates they pass. The found
// count is printed as given, so the caller decides what it includes.
std::string verdictIn(const Marking& marking, const Verdict& verdict, int foundCount,
                      const Arrangement& arrangement, const char* newGroup, const char* foundBefore,
                      const char* notMagic, const Language& language) {
    // Has to come before the lines below, which dereference verdict.group: every verdict other
    // than NotMagic must carry a group.
    if (verdict.kind == VerdictKind::NotMagic)
        return fill(language(sentence::Context, notMagic),
                    {terms(marking.marked()), number(verdict.sum), number(MagicSum)});
    return fill(
        language(sentence::Context, verdict.kind == VerdictKind::NewGroup ? newGroup : foundBefore),
        {terms(marking.marked()), number(verdict.sum), number(foundCount), number(GroupCount),
         patternsText(*verdict.group, arrangement, language)});
}

// Groups are counted from 0 inside the program and from 1 in the text, so group 0 reads "Gruppe
// 1".
std::string reviewIn(int group, bool found, const char* foundText, const char* notFoundText,
                     const Language& language) {
    return fill(language(sentence::Context, found ? foundText : notFoundText),
                {number(group + 1), number(GroupCount),
                 terms(SumGroups().at(static_cast<std::size_t>(group)))});
}

} // namespace

std::string runningSumText(const Marking& marking) {
    // One number is its own sum, so "7 = 7" is avoided; with nothing marked the result is empty.
    // 16 and 3 give "16 + 3 = 19".
    if (marking.marked().size() <= 1)
        return terms(marking.marked());
    return fill(sentence::RunningSum, {terms(marking.marked()), number(marking.sum())});
}

std::string patternsText(int group, const Arrangement& arrangement, const Language& language) {
    // The pattern depends on the arrangement as well as the group, so the phrase has to be looked
    // up again whenever the arrangement changes.
    const std::optional<PatternPlace> place = patternPlace(group, arrangement);
    if (!place)
        return language(sentence::Context, sentence::NoPattern);
    // Listed patterns count from 1 while the array starts at 0, so pattern 1 takes the first
    // phrase. A pattern of 0 would wrap to a huge index and make at() throw.
    return language(sentence::Context,
                    sentence::PatternGroups.at(static_cast<std::size_t>(place->pattern - 1)));
}

std::string verdictText(const Marking& marking, const Verdict& verdict, int foundCount,
                        const Arrangement& arrangement, const Language& language) {
    return verdictIn(marking, verdict, foundCount, arrangement, sentence::NewGroup,
                     sentence::FoundBefore, sentence::NotMagic, language);
}

std::string reviewText(int group, bool found, const Language& language) {
    return reviewIn(group, found, sentence::ReviewFound, sentence::ReviewNotFound, language);
}

std::string foundReviewText(int group, const FoundGroups& found, const Language& language) {
    int place = 0;
    // Counts the found groups up to and including this one, giving its place among them. With
    // groups 2, 5 and 9 found, group 5 is number 2 of 3. The group is expected to be a found one;
    // otherwise it would get the place of the found group before it.
    for (int i = 0; i <= group; ++i)
        place += found.test(static_cast<std::size_t>(i)) ? 1 : 0;
    return fill(language(sentence::Context, sentence::FoundReview),
                {number(place), number(static_cast<int>(found.count())),
                 terms(SumGroups().at(static_cast<std::size_t>(group)))});
}

std::string progressText(int foundCount, bool justReached, const Language& language) {
    // The count alone cannot tell a milestone just reached from one still standing, so the caller
    // says which it is. Even then most counts have no praise and fall through to the plain text.
    const std::string praise = justReached ? milestoneText(foundCount, language) : std::string();
    if (praise.empty())
        return fill(language(sentence::Context, sentence::Progress),
                    {number(foundCount), number(GroupCount)});
    return fill(language(sentence::Context, sentence::ProgressAndPraise),
                {number(foundCount), number(GroupCount), praise});
}

std::string milestoneText(int foundCount, const Language& language) {
    for (const sentence::Milestone& milestone : sentence::Milestones)
        if (milestone.foundCount == foundCount)
            return language(sentence::Context, milestone.praise);
    // An empty string means no milestone; progressText and toggleSpeech both test for it.
    return {};
}

std::string foundCountText(int foundCount, const Language& language) {
    if (foundCount == 0)
        return language(sentence::Context, sentence::NoneFound);
    return fill(language(sentence::Context, sentence::FoundCount),
                {number(foundCount), number(GroupCount)});
}

// Expects the marking as it stands after the toggle: whether the number is still in it tells
// marking from unmarking.
std::string toggleSpeech(std::uint8_t toggled, const Marking& after,
                         const std::optional<Verdict>& verdict, int foundCount,
                         const Arrangement& arrangement, const Language& language) {
    const auto said = [&language](const char* text) { return language(sentence::Context, text); };
    if (!after.isMarked(toggled)) {
        // Without this case the sum part of the sentence would be empty.
        if (after.empty())
            return fill(said(sentence::LastUnmarkedSpeech), {number(toggled)});
        return fill(said(sentence::UnmarkedSpeech), {number(toggled), spokenSum(after, language)});
    }
    // Four outcomes remain apart: no verdict yet, or one of the three kinds. The verdict is
    // optional, so it is checked before being dereferenced below, and a complete marking without
    // one falls back to the sum.
    if (!after.complete() || !verdict)
        return fill(said(sentence::MarkedSpeech), {number(toggled), spokenSum(after, language)});
    std::string speech = verdictSpeech(after, *verdict, foundCount, arrangement, language);
    // Praise needs a new group: marking a known group again while the count still stands at 10
    // must not repeat it. The result nests, number first, then verdict, then praise.
    if (const std::string praise = milestoneText(foundCount, language);
        verdict->kind == VerdictKind::NewGroup && !praise.empty())
        speech = fill(said(sentence::PraiseSpeech), {speech, praise});
    return fill(said(sentence::MarkedSpeech), {number(toggled), speech});
}

std::string verdictSpeech(const Marking& marking, const Verdict& verdict, int foundCount,
                          const Arrangement& arrangement, const Language& language) {
    return verdictIn(marking, verdict, foundCount, arrangement, sentence::NewGroupSpeech,
                     sentence::FoundBeforeSpeech, sentence::NotMagic, language);
}

std::string reviewSpeech(int group, bool found, const Language& language) {
    return reviewIn(group, found, sentence::ReviewFoundSpeech, sentence::ReviewNotFoundSpeech,
                    language);
}

std::string marksClearedSpeech(const Language& language) {
    return language(sentence::Context, sentence::MarksClearedSpeech);
}

} // namespace view
