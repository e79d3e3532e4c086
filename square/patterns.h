// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The selected entry of the pattern list: 0 is the blank entry, 1 to 17 the patterns in list
// order, -1 no selection. Values outside 1 to 17 highlight nothing.
using SumPattern = std::int32_t;

// The highlight of one cell: none, or a slot 0 to 3 into PatternColors.
using CellColorSlot = std::optional<int>;

inline constexpr std::array<Color, 4> PatternColors = {
    0x0060FFFF, // light yellow
    0x00FF80FF, // light magenta
    0x00FFFF60, // light cyan
    0x00FF8080, // light blue-violet
};

inline constexpr int PatternCount = 18;

CellColorSlot PatternCellSlot(SumPattern pattern, int column, int row);

// The list entry of each pattern, index 0 the blank entry " ", in German, UTF-8 and ending in a
// NUL. The window shows it translated, under the context "patterns".
std::string_view patternText(int index);
