// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symmetry.h"

#include "square.h"

namespace {

// Rearranges the square by asking, for each target cell, which old cell supplies its number; each
// operation is just such a rule.
struct Cell {
    int column;
    int row;
};

template <typename Rule> void rearrange(Rule sourceOf) {
    ScratchSquare = Square;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const Cell from = sourceOf(c, r);
            Square[cellIndex(c, r)] = ScratchSquare[cellIndex(from.column, from.row)];
        }
    }
}

} // namespace

void FlipTopBottom() {
    rearrange([](int c, int r) { return Cell{c, 3 - r}; });
}

void FlipLeftRight() {
    rearrange([](int c, int r) { return Cell{3 - c, r}; });
}

void RotateQuarterTurn() {
    // With 16 3 2 13 as the top row, new (0, 0) takes old (3, 0), so 13 moves to the top left.
    rearrange([](int c, int r) { return Cell{3 - r, c}; });
}

void MirrorMainDiagonal() {
    rearrange([](int c, int r) { return Cell{r, c}; });
}

void MirrorAntiDiagonal() {
    rearrange([](int c, int r) { return Cell{3 - r, 3 - c}; });
}
