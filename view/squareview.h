// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "patterns.h"
#include "surface.h"

// The edge of one cell in pixels, also the distance between grid lines. Recomputed by every
// paintSquare before any use; 124 until the first one.
extern int CellSize;

namespace view {

// Rounds to the nearest integer, an exact half going to the even neighbour.
int roundHalfEven(double value);

// The cell size for the main window's outer height: Hw / 800 × 148, rounded half to even.
int cellSizeForOuterHeight(int outerHeight);

// The grid's first pixel along one side of the paint box: the four cells centred, the halving
// truncated toward zero, so a grid wider than the box starts at -2 rather than -3.
int gridOrigin(int side, int cellSize);

} // namespace view

// Draws the whole square afresh into an off-screen bitmap of the paint box's size and copies
// it onto the paint box in one step. A surface operation that throws ends the call there:
// nothing reaches the paint box and the bitmap is released.
void paintSquare(view::PaintSurface& paintBox, int outerHeight, SumPattern pattern);
