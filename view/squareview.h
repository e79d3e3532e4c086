// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "patterns.h"
#include "surface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
// The smallest size the text is made to fit the margin under the grid: still readable.
inline constexpr int MinOverlayFontSize = 9;

// A dark red: none of the pattern colours, and at least 3:1 in contrast against each of them
// and against white, so a mark reads on every fill.
inline constexpr Color MarkColor = 0x000080;

// What the learner's work adds to the drawing: a mark on each marked number's cell, a frame
// on the cell with the keyboard focus, and text under the grid. Marks belong to numbers, so
// they stay with them wherever an operation puts them. An empty overlay adds nothing: the
// drawing is then the plain square.
struct SquareOverlay {
    // Numbers 1 to 16.
    std::vector<std::uint8_t> marked;
    std::optional<CellPosition> focus;
    // UTF-8: the running sum, the verdict or the group under review.
    std::string text;
    // The text's size in points; a view shown to a whole class makes it larger.
    int fontSize = OverlayFontSize;
    // UTF-8, under the text: how many groups are found, with any word of praise.
    std::string progress = {};
    Color markColor = MarkColor;
};

// The colour of the marks once four have their verdict, so that the square looks like what the
// text says: a dark green for a new group, a dark orange for a sum that misses, a dark blue for
// a group found before. Like MarkColor, each is at least 3:1 in contrast against every pattern
// colour and white, and none is MarkColor, which stays for marks in progress and the group under
// review.
Color verdictColor(VerdictKind kind);

inline constexpr Color FocusColor = clBlack;
// The focus frame's inner line: light where the dark line meets a dark ground, and the other
// way round, so the frame shows on every fill.
inline constexpr Color FocusLightColor = clWhite;

// Where the overlay's figures go in a cell, for a cell size: the mark a thick frame a little
// inside the outline, so some of the fill shows between them, and the focus frame inside the
// mark, a dark line with a light one inside it, so the two can be told apart on one cell.
struct CellFrames {
    int markInset = 0;
    int markWidth = 0;
    int focusInset = 0;
    int focusWidth = 0;
    int focusLightInset = 0;
    int focusLightWidth = 0;
};
CellFrames cellFrames(int cellSize);

// Where the text under the grid may break into lines: between the parts that it joins.
inline constexpr std::string_view PartSeparator = " · ";

struct TextExtent {
    int width = 0;
    int height = 0;
};
// The extent of one line of text at a size in points.
using TextMeasure = std::function<TextExtent(const std::string& text, int fontSize)>;

struct OverlayLine {
    int x = 0;
    int y = 0;
    std::string text;
};

// How the text under the grid stands: its paragraphs, each broken between its parts where it
// is wider than the box, one line under the other, centred across the box and together in the
// free margin under the grid, at the largest size from the one asked for down to
// MinOverlayFontSize at which they fit there. Where they fit at none, they stand at the
// smallest size at the box's bottom edge, over the grid on a white ground.
struct OverlayLayout {
    int fontSize = OverlayFontSize;
    std::vector<OverlayLine> lines;
    bool overGrid = false;
};
OverlayLayout overlayLayout(const GridGeometry& grid, int width, int height,
                            const std::vector<std::string>& paragraphs, int fontSize,
                            const TextMeasure& measure);

} // namespace view

// Draws the whole square afresh into an off-screen bitmap of the paint box's size and copies
// it onto the paint box in one step. A surface operation that throws ends the call there:
// nothing reaches the paint box and the bitmap is released.
void paintSquare(view::PaintSurface& paintBox, int outerHeight, SumPattern pattern,
                 const view::SquareOverlay& overlay = {});
