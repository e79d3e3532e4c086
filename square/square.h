// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The sixteen numbers of the square, stored column by column: cell (c, r) is byte 4c + r.
// It is always copied whole, by one assignment.
using Arrangement = std::array<std::uint8_t, 16>;

// The current arrangement, the starting arrangement, and the copy that a symmetry operation
// takes before it rewrites Square. All three are zero until the first ResetSquare.
extern Arrangement Square;
extern Arrangement StartSquare;
extern Arrangement ScratchSquare;

constexpr int cellIndex(int column, int row) {
    return 4 * column + row;
}

std::uint8_t CellValue(int column, int row);

// Writes the starting arrangement into StartSquare and copies it into Square.
void ResetSquare();
