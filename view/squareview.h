// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "patterns.h"
#include "surface.h"

#include <optional>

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

// A cell's figure in the Rectangle convention: x from x1 to x2 - 1, y from y1 to y2 - 1.
struct CellRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct CellPosition {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// Where the drawing puts the sixteen cells in a paint box of the given size: the one account of
// the grid for drawing, hit tests and clicks alike.
class GridGeometry {
public:
    GridGeometry(int width, int height, int cellSize);

    int left() const { return left_; }
    int top() const { return top_; }
    int cellSize() const { return cellSize_; }

    // The cell's outline and inside. Neighbouring cells share one line of pixels, so the figure
    // is one pixel wider and higher than the cell size.
    CellRect cell(int column, int row) const;
    // The cell under a pixel of the paint box, or none outside the grid. A pixel of a line that
    // two cells share belongs to the cell to its right or below it.
    std::optional<CellPosition> cellAt(int x, int y) const;

private:
    int left_;
    int top_;
    int cellSize_;
};

} // namespace view

// Draws the whole square afresh into an off-screen bitmap of the paint box's size and copies
// it onto the paint box in one step. A surface operation that throws ends the call there:
// nothing reaches the paint box and the bitmap is released.
void paintSquare(view::PaintSurface& paintBox, int outerHeight, SumPattern pattern);
