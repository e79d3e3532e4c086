// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squaredescription.h"

namespace view {

namespace {

std::string groupName(int slot) {
    return "Gruppe " + std::to_string(slot + 1);
}

} // namespace

std::string cellText(const Arrangement& square, SumPattern pattern, int column, int row) {
    std::string text = std::to_string(square[cellIndex(column, row)]);
    if (const CellColorSlot slot = PatternCellSlot(pattern, column, row))
        text += ", " + groupName(*slot);
    return text;
}

std::vector<int> groupSums(const Arrangement& square, SumPattern pattern) {
    std::vector<int> sums;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const CellColorSlot slot = PatternCellSlot(pattern, column, row);
            if (!slot)
                continue;
            if (sums.size() <= static_cast<std::size_t>(*slot))
                sums.resize(*slot + 1, 0);
            sums[*slot] += square[cellIndex(column, row)];
        }
    }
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

} // namespace view
