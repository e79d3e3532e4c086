// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squaredescription.h"

#include <numeric>

namespace view {

namespace {

constexpr int Side = 4;

std::string groupName(int slot) {
    return "Gruppe " + std::to_string(slot + 1);
}

// "Title: a, b, c, d": a title and the numbers that belong to it.
void appendNumbers(std::string& text, const std::string& title, const std::vector<int>& numbers) {
    if (!text.empty())
        text += ", ";
    text += title + ":";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
}

// The numbers of each group of the pattern, group 1 first, each in reading order: row by row
// from the top, each row from the left. Empty when the pattern highlights nothing.
std::vector<std::vector<int>> groupNumbers(const Arrangement& square, SumPattern pattern) {
    std::vector<std::vector<int>> groups;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const CellColorSlot slot = PatternCellSlot(pattern, column, row);
            if (!slot)
                continue;
            if (groups.size() <= static_cast<std::size_t>(*slot))
                groups.resize(*slot + 1);
            groups[*slot].push_back(square[cellIndex(column, row)]);
        }
    }
    return groups;
}

} // namespace

std::string cellText(const Arrangement& square, SumPattern pattern, int column, int row) {
    std::string text = "Reihe " + std::to_string(row + 1) + ", Spalte " +
                       std::to_string(column + 1) + ": " +
                       std::to_string(square[cellIndex(column, row)]);
    if (const CellColorSlot slot = PatternCellSlot(pattern, column, row))
        text += " in " + groupName(*slot);
    return text;
}

std::vector<int> groupSums(const Arrangement& square, SumPattern pattern) {
    std::vector<int> sums;
    for (const std::vector<int>& group : groupNumbers(square, pattern))
        sums.push_back(std::accumulate(group.begin(), group.end(), 0));
    return sums;
}

std::string patternDescription(const Arrangement& square, SumPattern pattern) {
    const std::vector<int> sums = groupSums(square, pattern);
    if (sums.empty())
        return "Kein Summenmuster ausgewählt";
    std::string text = std::string(patternText(pattern)) + ":";
    for (std::size_t slot = 0; slot < sums.size(); ++slot) {
        text += slot == 0 ? " " : ", ";
        text += groupName(static_cast<int>(slot)) + " ergibt " + std::to_string(sums[slot]);
    }
    return text;
}

std::string arrangementText(const Arrangement& square) {
    std::string text;
    for (int row = 0; row < Side; ++row) {
        std::vector<int> numbers;
        for (int column = 0; column < Side; ++column)
            numbers.push_back(square[cellIndex(column, row)]);
        appendNumbers(text, "Reihe " + std::to_string(row + 1), numbers);
    }
    return text;
}

std::string entryDescription(const Arrangement& square, SumPattern pattern) {
    const std::vector<std::vector<int>> groups = groupNumbers(square, pattern);
    if (groups.empty())
        return arrangementText(square);
    std::string text;
    for (std::size_t slot = 0; slot < groups.size(); ++slot) {
        appendNumbers(text, groupName(static_cast<int>(slot)), groups[slot]);
        text += ", Summe " +
                std::to_string(std::accumulate(groups[slot].begin(), groups[slot].end(), 0));
    }
    return text;
}

std::string operationAnnouncement(std::string_view operation, const Arrangement& square,
                                  SumPattern pattern) {
    std::string text = std::string(operation) + ". Neue Anordnung: " + arrangementText(square);
    if (!groupSums(square, pattern).empty())
        text += ". " + std::string(patternText(pattern)) + ": " + entryDescription(square, pattern);
    return text;
}

} // namespace view
