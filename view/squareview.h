// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "patterns.h"
#include "surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The text under the grid in the window, in points: smaller than the numbers, and plain.
inline constexpr int OverlayFontSize = 14;

// What the learner's work adds to the drawing: a mark on each marked number's cell, a frame
// on the cell with the keyboard focus, and a line of text under the grid. Marks belong to
// numbers, so they stay with them wherever an operation puts them. An empty overlay adds
// nothing: the drawing is then the plain square.
struct SquareOverlay {
    // Numbers 1 to 16.
    std::vector<std::uint8_t> marked;
    std::optional<CellPosition> focus;
    // UTF-8; one line.
    std::string text;
    // The text's size in points; a view shown to a whole class makes it larger.
    int fontSize = OverlayFontSize;
};

// A dark red: none of the pattern colours, and at least 3:1 in contrast against each of them
// and against white, so a mark reads on every fill.
inline constexpr Color MarkColor = 0x000080;
inline constexpr Color FocusColor = clBlack;

// Where the overlay's figures go in a cell, for a cell size: the mark a thick frame a little
// inside the outline, so some of the fill shows between them, and the focus frame inside the
// mark, so the two can be told apart on one cell.
struct CellFrames {
    int markInset = 0;
    int markWidth = 0;
    int focusInset = 0;
    int focusWidth = 0;
};
CellFrames cellFrames(int cellSize);

// Where the line of text stands: centred in the free margin under the grid; where the grid
// leaves too little room, at the box's bottom edge, over the grid on a white ground.
struct TextPlace {
    int x = 0;
    int y = 0;
    bool overGrid = false;
};
TextPlace overlayTextPlace(const GridGeometry& grid, int width, int height, int textWidth,
                           int textHeight);

} // namespace view

// Draws the whole square afresh into an off-screen bitmap of the paint box's size and copies
// it onto the paint box in one step. A surface operation that throws ends the call there:
// nothing reaches the paint box and the bitmap is released.
void paintSquare(view::PaintSurface& paintBox, int outerHeight, SumPattern pattern,
                 const view::SquareOverlay& overlay = {});
