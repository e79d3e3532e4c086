// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "findtexts.h"

#include <initializer_list>
#include <string_view>

namespace view {

namespace {

// Every text whole, with %1, %2 ... where numbers and sums go, so that a translation can put
// them in the order its language needs. Screen texts join parts with " · ", spoken ones make
// sentences of them, which a speech synthesiser reads more naturally.
namespace sentence {

constexpr std::string_view Plus = " + ";
constexpr std::string_view RunningSum = "%1 = %2";
constexpr std::string_view NewGroup = "%1 = %2 · neu gefunden, %3 von %4";
constexpr std::string_view FoundBefore = "%1 = %2 · schon gefunden, %3 von %4";
constexpr std::string_view NotMagic = "%1 = %2, nicht %3";
constexpr std::string_view ReviewFound = "Gruppe %1 von %2: %3 · gefunden";
constexpr std::string_view ReviewNotFound = "Gruppe %1 von %2: %3 · noch nicht gefunden";
constexpr std::string_view FoundCount = "%1 von %2 gefunden";
constexpr std::string_view NoneFound = "Noch keine Gruppe gefunden";
constexpr std::string_view FoundEntry = "Gruppe %1: %2";

constexpr std::string_view CellSpeech = "Reihe %1, Spalte %2: %3";
constexpr std::string_view MarkedCellSpeech = "Reihe %1, Spalte %2: %3, markiert";
constexpr std::string_view SingleSumSpeech = "Summe %1";
constexpr std::string_view MarkedSpeech = "%1 markiert. %2";
constexpr std::string_view UnmarkedSpeech = "%1 nicht mehr markiert. %2";
constexpr std::string_view LastUnmarkedSpeech = "%1 nicht mehr markiert. Keine Zahl markiert";
constexpr std::string_view NewGroupSpeech = "%1 = %2. Neu gefunden, %3 von %4";
constexpr std::string_view FoundBeforeSpeech = "%1 = %2. Schon gefunden, %3 von %4";
constexpr std::string_view NotMagicSpeech = "%1 = %2, nicht %3";
constexpr std::string_view ReviewFoundSpeech = "Gruppe %1 von %2: %3. Gefunden";
constexpr std::string_view ReviewNotFoundSpeech = "Gruppe %1 von %2: %3. Noch nicht gefunden";
constexpr std::string_view MarksClearedSpeech = "Alle Markierungen aufgehoben";

} // namespace sentence

// The template with %1 to %9 replaced by the arguments, in one pass, so an argument is never
// read as a template itself.
std::string fill(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t argument = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            text += arguments.begin()[argument];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string number(int value) {
    return std::to_string(value);
}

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
std::string spokenSum(const Marking& marking) {
    if (marking.marked().size() == 1)
        return fill(sentence::SingleSumSpeech, {number(marking.sum())});
    return runningSumText(marking);
}

std::string verdictIn(const Marking& marking, const Verdict& verdict, int foundCount,
                      std::string_view newGroup, std::string_view foundBefore,
                      std::string_view notMagic) {
    if (verdict.kind == VerdictKind::NotMagic)
        return fill(notMagic, {terms(marking.marked()), number(verdict.sum), number(MagicSum)});
    return fill(
        verdict.kind == VerdictKind::NewGroup ? newGroup : foundBefore,
        {terms(marking.marked()), number(verdict.sum), number(foundCount), number(GroupCount)});
}

std::string reviewIn(int group, bool found, std::string_view foundText,
                     std::string_view notFoundText) {
    return fill(found ? foundText : notFoundText,
                {number(group + 1), number(GroupCount),
                 terms(SumGroups().at(static_cast<std::size_t>(group)))});
}

} // namespace

std::string runningSumText(const Marking& marking) {
    if (marking.marked().size() <= 1)
        return terms(marking.marked());
    return fill(sentence::RunningSum, {terms(marking.marked()), number(marking.sum())});
}

std::string verdictText(const Marking& marking, const Verdict& verdict, int foundCount) {
    return verdictIn(marking, verdict, foundCount, sentence::NewGroup, sentence::FoundBefore,
                     sentence::NotMagic);
}

std::string reviewText(int group, bool found) {
    return reviewIn(group, found, sentence::ReviewFound, sentence::ReviewNotFound);
}

std::string foundCountText(int foundCount) {
    if (foundCount == 0)
        return std::string(sentence::NoneFound);
    return fill(sentence::FoundCount, {number(foundCount), number(GroupCount)});
}

std::vector<std::string> foundGroupsList(const FoundGroups& found) {
    std::vector<std::string> lines;
    for (int group = 0; group < GroupCount; ++group)
        if (found.test(static_cast<std::size_t>(group)))
            lines.push_back(
                fill(sentence::FoundEntry, {number(group + 1), terms(SumGroups()[group])}));
    return lines;
}

std::string cellSpeech(const Arrangement& square, const Marking& marking, int column, int row) {
    const std::uint8_t value = square[cellIndex(column, row)];
    return fill(marking.isMarked(value) ? sentence::MarkedCellSpeech : sentence::CellSpeech,
                {number(row + 1), number(column + 1), number(value)});
}

std::string toggleSpeech(std::uint8_t toggled, const Marking& after,
                         const std::optional<Verdict>& verdict, int foundCount) {
    if (!after.isMarked(toggled)) {
        if (after.empty())
            return fill(sentence::LastUnmarkedSpeech, {number(toggled)});
        return fill(sentence::UnmarkedSpeech, {number(toggled), spokenSum(after)});
    }
    if (after.complete() && verdict)
        return fill(sentence::MarkedSpeech,
                    {number(toggled), verdictSpeech(after, *verdict, foundCount)});
    return fill(sentence::MarkedSpeech, {number(toggled), spokenSum(after)});
}

std::string verdictSpeech(const Marking& marking, const Verdict& verdict, int foundCount) {
    return verdictIn(marking, verdict, foundCount, sentence::NewGroupSpeech,
                     sentence::FoundBeforeSpeech, sentence::NotMagicSpeech);
}

std::string reviewSpeech(int group, bool found) {
    return reviewIn(group, found, sentence::ReviewFoundSpeech, sentence::ReviewNotFoundSpeech);
}

std::string marksClearedSpeech() {
    return std::string(sentence::MarksClearedSpeech);
}

} // namespace view
