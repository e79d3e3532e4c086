// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grouppatterns.h"

#include <algorithm>

std::optional<PatternPlace> patternPlace(int group, const Arrangement& arrangement) {
    const NumberGroup& numbers = SumGroups().at(static_cast<std::size_t>(group));
    for (SumPattern pattern = 1; pattern < PatternCount; ++pattern) {
        // A slot's cells hold the group when all four of them hold one of its numbers: a slot
        // always has four cells, and the numbers of a group are distinct.
        std::array<int, PatternColors.size()> held{};
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                if (const CellColorSlot slot = PatternCellSlot(pattern, column, row))
                    if (std::ranges::find(numbers, arrangement[cellIndex(column, row)]) !=
                        numbers.end())
                        ++held[static_cast<std::size_t>(*slot)];
        for (int slot = 0; slot < static_cast<int>(held.size()); ++slot)
            if (held[static_cast<std::size_t>(slot)] == 4)
                return PatternPlace{pattern, slot};
    }
    return std::nullopt;
}
