// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "findtexts.h"

#include <string_view>

namespace view {

namespace {

// Every text whole, with %1, %2 ... where numbers and sums go, so that a translation can put
// them in the order its language needs. Screen texts join parts with " · ", spoken ones make
// sentences of them, which a speech synthesiser reads more naturally.
namespace sentence {

// Puts marks, verdicts and review groups into words, once for the screen and once for speech. Each
// public function picks its sentences; verdictIn and reviewIn, shared by both forms, supply the
// numbers. A sentence is first looked up in the language under this context and only then filled,
// so that the lookup sees the German text with its places intact. No state is kept: the count of
// found groups comes from the caller.
constexpr char Context[] = "finding";
constexpr std::string_view Plus = " + ";
// Holds no words, so runningSumText fills it without a lookup and needs no language.
constexpr std::string_view RunningSum = "%1 = %2";
// The places are fixed by the argument order in verdictIn: terms, sum, groups found, groups in
// all. The spoken forms use the same numbering.
constexpr char NewGroup[] = MQ_TEXT("finding", "%1 = %2 · neu gefunden, %3 von %4");
constexpr char FoundBefore[] = MQ_TEXT("finding", "%1 = %2 · schon gefunden, %3 von %4");
// Here %3 is the magic sum, not a count. Speech uses this sentence as well.
constexpr char NotMagic[] = MQ_TEXT("finding", "%1 = %2, nicht %3");
constexpr char ReviewFound[] = MQ_TEXT("finding", "Gruppe %1 von %2: %3 · gefunden");
constexpr char ReviewNotFound[] = MQ_TEXT("finding", "Gruppe %1 von %2: %3 · noch nicht gefunden");
constexpr char FoundCount[] = MQ_TEXT("finding", "%1 von %2 gefunden");
constexpr char NoneFound[] = MQ_TEXT("finding", "Noch keine Gruppe gefunden");

constexpr char SingleSumSpeech[] = MQ_TEXT("finding", "Summe %1");
// %2 takes a whole finished text, either the running sum or a complete verdict.
constexpr char MarkedSpeech[] = MQ_TEXT("finding", "%1 markiert. %2");
constexpr char UnmarkedSpeech[] = MQ_TEXT("finding", "%1 nicht mehr markiert. %2");
constexpr char LastUnmarkedSpeech[] =
    MQ_TEXT("finding", "%1 nicht mehr markiert. Keine Zahl markiert");
constexpr char NewGroupSpeech[] = MQ_TEXT("finding", "%1 = %2. Neu gefunden, %3 von %4");
constexpr char FoundBeforeSpeech[] = MQ_TEXT("finding", "%1 = %2. Schon gefunden, %3 von %4");
constexpr char ReviewFoundSpeech[] = MQ_TEXT("finding", "Gruppe %1 von %2: %3. Gefunden");
constexpr char ReviewNotFoundSpeech[] =
    MQ_TEXT("finding", "Gruppe %1 von %2: %3. Noch nicht gefunden");
constexpr char MarksClearedSpeech[] = MQ_TEXT("finding", "Alle Markierungen aufgehoben");

} // namespace sentence

std::string number(int value) {
    return std::to_string(value);
}

// Joins the numbers in the order given, so 16, 3, 2 become "16 + 3 + 2"; no numbers give an empty
// text. Passing each value through number() turns the 8-bit type into digits, where appending it
// directly would add a character.
template <class Numbers> std::string terms(const Numbers& numbers) {
    std::string text;
    for (const std::uint8_t value : numbers) {
        if (!text.empty())
            text += sentence::Plus;
        text += number(value);
    }
    return text;
}

// The sum a screen reader hears after a mark: a single number is called a sum, so that it is
// not heard as the number just marked once more.
std::string spokenSum(const Marking& marking, const Language& language) {
    if (marking.marked().size() == 1)
        return fill(language(sentence::Context, sentence::SingleSumSpeech),
                    {number(marking.sum())});
    // With no marks this would be empty; toggleSpeech deals with that case before it calls here.
    return runningSumText(marking);
}

std::string verdictIn(const Marking& marking, const Verdict& verdict, int foundCount,
                      const char* newGroup, const char* foundBefore, const char* notMagic,
                      const Language& language) {
    // Leaves foundCount unread, as this sentence has no place for it.
    if (verdict.kind == VerdictKind::NotMagic)
        return fill(language(sentence::Context, notMagic),
                    {terms(marking.marked()), number(verdict.sum), number(MagicSum)});
    // Any kind other than NewGroup is worded as found before, so a further VerdictKind would need
    // its own branch.
    return fill(
        language(sentence::Context, verdict.kind == VerdictKind::NewGroup ? newGroup : foundBefore),
        {terms(marking.marked()), number(verdict.sum), number(foundCount), number(GroupCount)});
}

std::string reviewIn(int group, bool found, const char* foundText, const char* notFoundText,
                     const Language& language) {
    // `group` counts from 0 and the text from 1: index 36 is told as group 37.
    return fill(language(sentence::Context, found ? foundText : notFoundText),
                {number(group + 1), number(GroupCount),
                 terms(SumGroups().at(static_cast<std::size_t>(group)))});
}

} // namespace

std::string runningSumText(const Marking& marking) {
    // Avoids "16 = 16" for a single mark, and a sum without terms for none.
    if (marking.marked().size() <= 1)
        return terms(marking.marked());
    return fill(sentence::RunningSum, {terms(marking.marked()), number(marking.sum())});
}

std::string verdictText(const Marking& marking, const Verdict& verdict, int foundCount,
                        const Language& language) {
    return verdictIn(marking, verdict, foundCount, sentence::NewGroup, sentence::FoundBefore,
                     sentence::NotMagic, language);
}

std::string reviewText(int group, bool found, const Language& language) {
    return reviewIn(group, found, sentence::ReviewFound, sentence::ReviewNotFound, language);
}

std::string foundCountText(int foundCount, const Language& language) {
    if (foundCount == 0)
        return language(sentence::Context, sentence::NoneFound);
    return fill(language(sentence::Context, sentence::FoundCount),
                {number(foundCount), number(GroupCount)});
}

std::string toggleSpeech(std::uint8_t toggled, const Marking& after,
                         const std::optional<Verdict>& verdict, int foundCount,
                         const Language& language) {
    const auto said = [&language](const char* text) { return language(sentence::Context, text); };
    // The direction of the toggle is not passed in but read from the marking afterwards: a number
    // that is no longer marked has just been unmarked.
    if (!after.isMarked(toggled)) {
        if (after.empty())
            return fill(said(sentence::LastUnmarkedSpeech), {number(toggled)});
        return fill(said(sentence::UnmarkedSpeech), {number(toggled), spokenSum(after, language)});
    }
    // Needs both a full marking and a verdict. If the verdict is missing, the running sum is
    // spoken instead, so the empty optional is not dereferenced.
    if (after.complete() && verdict)
        return fill(said(sentence::MarkedSpeech),
                    {number(toggled), verdictSpeech(after, *verdict, foundCount, language)});
    return fill(said(sentence::MarkedSpeech), {number(toggled), spokenSum(after, language)});
}

std::string verdictSpeech(const Marking& marking, const Verdict& verdict, int foundCount,
                          const Language& language) {
    return verdictIn(marking, verdict, foundCount, sentence::NewGroupSpeech,
                     sentence::FoundBeforeSpeech, sentence::NotMagic, language);
}

std::string reviewSpeech(int group, bool found, const Language& language) {
    return reviewIn(group, found, sentence::ReviewFoundSpeech, sentence::ReviewNotFoundSpeech,
                    language);
}

std::string marksClearedSpeech(const Language& language) {
    // This sentence has no places, so the looked-up text is returned without fill.
    return language(sentence::Context, sentence::MarksClearedSpeech);
}

} // namespace view
