// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squaredescription.h"

#include <numeric>

namespace view {

namespace {

// Rows and columns run from 0 to Side - 1 throughout this code; only the finished texts count from
// 1.
constexpr int Side = 4;

// Whole texts with places for the numbers; a list of numbers is "16, 3, 2, 13" in every language.
namespace sentence {

// Every lookup of a sentence passes this context. It is the same word as the first argument of
// each MQ_TEXT here, so a change to one has to be made to the others too.
constexpr char Context[] = "description";
// Joined in by listed() without a lookup, unlike the sentences around it.
constexpr std::string_view Comma = ", ";
constexpr char Cell[] = MQ_TEXT("description", "Reihe %1, Spalte %2: %3");
constexpr char CellInGroup[] = MQ_TEXT("description", "Reihe %1, Spalte %2: %3 in Gruppe %4");
constexpr char NoPattern[] = MQ_TEXT("description", "Kein Summenmuster ausgewählt");
constexpr char PatternSums[] = MQ_TEXT("description", "%1: %2");
constexpr char GroupSum[] = MQ_TEXT("description", "Gruppe %1 ergibt %2");
constexpr char Row[] = MQ_TEXT("description", "Reihe %1: %2");
constexpr char Group[] = MQ_TEXT("description", "Gruppe %1: %2, Summe %3");
constexpr char Operation[] = MQ_TEXT("description", "%1. Neue Anordnung: %2");
// %3 takes the pattern's list entry and %4 its groups, already joined into one text.
constexpr char OperationWithPattern[] = MQ_TEXT("description", "%1. Neue Anordnung: %2. %3: %4");

} // namespace sentence

std::string number(int value) {
    return std::to_string(value);
}

// "a, b, c, d".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        // The test looks at the text so far, not at the position, so an empty first item would get
        // no comma after it.
        if (!text.empty())
            text += sentence::Comma;
        text += item;
    }
    return text;
}

std::string numbersListed(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    for (const int value : numbers)
        items.push_back(number(value));
    return listed(items);
}

// The numbers of each group of the pattern, group 1 first, each in reading order: row by row
// from the top, each row from the left. Empty when the pattern highlights nothing.
std::vector<std::vector<int>> groupNumbers(const Arrangement& square, SumPattern pattern) {
    // The index is the slot, so group 1 stands at index 0.
    std::vector<std::vector<int>> groups;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // PatternCellSlot and cellIndex both take the column before the row, the reverse of
            // the order in which the texts name them.
            const CellColorSlot slot = PatternCellSlot(pattern, column, row);
            if (!slot)
                continue;
            // Slots can turn up in any order along the rows. If slot 2 comes first, the list grows
            // to three groups, and the first two stay empty until their own cells are reached.
            if (groups.size() <= static_cast<std::size_t>(*slot))
                groups.resize(*slot + 1);
            groups[*slot].push_back(square[cellIndex(column, row)]);
        }
    }
    return groups;
}

// data() passes on a pointer without a length, so the pattern's text has to end in a null
// character.
std::string entryText(SumPattern pattern, const Language& language) {
    return language("patterns", patternText(pattern).data());
}

} // namespace

std::string cellText(const Arrangement& square, SumPattern pattern, int column, int row,
                     const Language& language) {
    const std::string place = number(row + 1);
    const std::string value = number(square[cellIndex(column, row)]);
    // Asks whether the cell has a slot at all; slot 0 counts as one and is read out as group 1.
    if (const CellColorSlot slot = PatternCellSlot(pattern, column, row))
        return fill(language(sentence::Context, sentence::CellInGroup),
                    {place, number(column + 1), value, number(*slot + 1)});
    return fill(language(sentence::Context, sentence::Cell), {place, number(column + 1), value});
}

// Keeps the order of groupNumbers, so a sum's index is its slot: 16, 5, 9, 4 in slot 0 gives 34 at
// index 0.
std::vector<int> groupSums(const Arrangement& square, SumPattern pattern) {
    std::vector<int> sums;
    for (const std::vector<int>& group : groupNumbers(square, pattern))
        sums.push_back(std::accumulate(group.begin(), group.end(), 0));
    return sums;
}

std::string patternDescription(const Arrangement& square, SumPattern pattern,
                               const Language& language) {
    const std::vector<int> sums = groupSums(square, pattern);
    // No sums means that no cell is highlighted, not that the groups add up to zero.
    if (sums.empty())
        return language(sentence::Context, sentence::NoPattern);
    std::vector<std::string> groups;
    for (std::size_t slot = 0; slot < sums.size(); ++slot)
        groups.push_back(fill(language(sentence::Context, sentence::GroupSum),
                              {number(static_cast<int>(slot) + 1), number(sums[slot])}));
    return fill(language(sentence::Context, sentence::PatternSums),
                {entryText(pattern, language), listed(groups)});
}

// The same comma separates numbers and rows, so only the words "Reihe 2:" tell a listener that a
// new row begins.
std::string arrangementText(const Arrangement& square, const Language& language) {
    std::vector<std::string> rows;
    for (int row = 0; row < Side; ++row) {
        std::vector<int> numbers;
        for (int column = 0; column < Side; ++column)
            numbers.push_back(square[cellIndex(column, row)]);
        rows.push_back(fill(language(sentence::Context, sentence::Row),
                            {number(row + 1), numbersListed(numbers)}));
    }
    return listed(rows);
}

std::string entryDescription(const Arrangement& square, SumPattern pattern,
                             const Language& language) {
    // Fetched once here rather than through groupSums, because each text needs the numbers as well
    // as their sum.
    const std::vector<std::vector<int>> groups = groupNumbers(square, pattern);
    if (groups.empty())
        return arrangementText(square, language);
    std::vector<std::string> texts;
    for (std::size_t slot = 0; slot < groups.size(); ++slot)
        texts.push_back(
            fill(language(sentence::Context, sentence::Group),
                 {number(static_cast<int>(slot) + 1), numbersListed(groups[slot]),
                  number(std::accumulate(groups[slot].begin(), groups[slot].end(), 0))}));
    return listed(texts);
}

// The square has to be passed as it stands after the operation, since the sentence calls it the
// new arrangement.
std::string operationAnnouncement(std::string_view operation, const Arrangement& square,
                                  SumPattern pattern, const Language& language) {
    // A string_view does not turn into a std::string by itself, so the copy is made explicitly
    // before it joins the other strings.
    const std::string done(operation);
    // Without this branch entryDescription would fall back to the arrangement, and the rows would
    // be read out twice.
    if (groupSums(square, pattern).empty())
        return fill(language(sentence::Context, sentence::Operation),
                    {done, arrangementText(square, language)});
    return fill(language(sentence::Context, sentence::OperationWithPattern),
                {done, arrangementText(square, language), entryText(pattern, language),
                 entryDescription(square, pattern, language)});
}

} // namespace view
