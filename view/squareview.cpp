// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squareview.h"

#include "square.h"

#include <algorithm>
#include <cmath>
#include <string>

int CellSize = 124;

namespace view {

int roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double result = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        result = lower + 1.0;
    return static_cast<int>(result);
}

int cellSizeForOuterHeight(int outerHeight) {
    // The quotient first, then the product, both in double: halves such as 500 -> 92.5 are exact.
    return roundHalfEven(outerHeight / 800.0 * 148.0);
}

int gridOrigin(int side, int cellSize) {
    return (side - 4 * cellSize) / 2;
}

GridGeometry::GridGeometry(int width, int height, int cellSize)
    : left_(gridOrigin(width, cellSize)), top_(gridOrigin(height, cellSize)), cellSize_(cellSize) {}

CellRect GridGeometry::cell(int column, int row) const {
    const int x = left_ + column * cellSize_;
    const int y = top_ + row * cellSize_;
    return {x, y, x + cellSize_ + 1, y + cellSize_ + 1};
}

std::optional<CellPosition> GridGeometry::cellAt(int x, int y) const {
    if (cellSize_ <= 0)
        return std::nullopt;
    const int dx = x - left_;
    const int dy = y - top_;
    // The grid's right and bottom lines are the last pixels that belong to it.
    const int extent = 4 * cellSize_;
    if (dx < 0 || dy < 0 || dx > extent || dy > extent)
        return std::nullopt;
    return CellPosition{std::min(dx / cellSize_, 3), std::min(dy / cellSize_, 3)};
}

CellFrames cellFrames(int cellSize) {
    CellFrames frames;
    // Two pixels of fill between the cell's outline, 2 pixels wide, and the mark.
    frames.markInset = 4;
    frames.markWidth = std::max(3, cellSize / 16);
    frames.focusInset = frames.markInset + frames.markWidth + 3;
    frames.focusWidth = 2;
    return frames;
}

TextPlace overlayTextPlace(const GridGeometry& grid, int width, int height, int textWidth,
                           int textHeight) {
    TextPlace place;
    place.x = std::max(0, (width - textWidth) / 2);
    const int gridEnd = grid.top() + 4 * grid.cellSize() + 1;
    const int free = height - gridEnd;
    if (free >= textHeight) {
        place.y = gridEnd + (free - textHeight) / 2;
    } else {
        place.y = height - textHeight;
        place.overGrid = true;
    }
    return place;
}

} // namespace view

namespace {

// A frame of the given pen inside the cell's figure, brush clear; the pen is black and 2 pixels
// wide again afterwards, as the cells' outlines need it.
void drawCellFrame(view::Canvas& canvas, const view::CellRect& cell, int inset, int width,
                   Color color) {
    canvas.setPenColor(color);
    canvas.setPenWidth(width);
    canvas.Rectangle(cell.x1 + inset, cell.y1 + inset, cell.x2 - inset, cell.y2 - inset);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(2);
}

bool isMarked(const view::SquareOverlay& overlay, std::uint8_t number) {
    return std::find(overlay.marked.begin(), overlay.marked.end(), number) != overlay.marked.end();
}

void drawOverlayText(view::Canvas& canvas, const view::GridGeometry& grid, int width, int height,
                     const std::string& text, int fontSize) {
    canvas.setFontSize(fontSize);
    canvas.setFontStyle(0);
    canvas.setFontColor(clBlack);
    const view::TextPlace place = view::overlayTextPlace(
        grid, width, height, canvas.TextWidth(text), canvas.TextHeight(text));
    // Over the grid the text needs a ground of its own to stay readable.
    if (place.overGrid)
        canvas.setBrushColor(clWhite);
    else
        canvas.setBrushStyle(view::BrushStyle::bsClear);
    canvas.TextOut(place.x, place.y, text);
}

} // namespace

void paintSquare(view::PaintSurface& paintBox, int outerHeight, SumPattern pattern,
                 const view::SquareOverlay& overlay) {
    const int width = paintBox.width();
    const int height = paintBox.height();

    std::unique_ptr<view::Bitmap> bitmap = paintBox.createBitmap();
    bitmap->setPixelFormat(view::PixelFormat::pf32bit);
    bitmap->setWidth(width);
    bitmap->setHeight(height);
    view::Canvas& canvas = bitmap->canvas();

    CellSize = view::cellSizeForOuterHeight(outerHeight);

    canvas.setFontName("Verdana");
    canvas.setFontSize(40);
    canvas.setFontStyle(view::fsBold);
    canvas.setFontColor(clBlack);

    const view::GridGeometry grid(width, height, CellSize);
    const view::CellFrames frames = view::cellFrames(CellSize);
    canvas.setPenWidth(2);

    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const view::CellRect cell = grid.cell(c, r);
            const int left = cell.x1;
            const int top = cell.y1;

            canvas.setBrushStyle(view::BrushStyle::bsClear);
            if (const CellColorSlot slot = PatternCellSlot(pattern, c, r))
                canvas.setBrushColor(PatternColors[*slot]);
            canvas.Rectangle(cell.x1, cell.y1, cell.x2, cell.y2);

            const std::uint8_t number = CellValue(c, r);
            const std::string text = std::to_string(number);
            // A clear brush again, so the number has no background box over the fill.
            canvas.setBrushStyle(view::BrushStyle::bsClear);
            // The frames under the number, which stays whole over them.
            if (isMarked(overlay, number))
                drawCellFrame(canvas, cell, frames.markInset, frames.markWidth, view::MarkColor);
            if (overlay.focus == view::CellPosition{c, r})
                drawCellFrame(canvas, cell, frames.focusInset, frames.focusWidth, view::FocusColor);
            const int textHeight = canvas.TextHeight(text);
            const int textWidth = canvas.TextWidth(text);
            canvas.TextOut(left + CellSize / 2 - textWidth / 2, top + CellSize / 2 - textHeight / 2,
                           text);
        }
    }

    if (!overlay.text.empty())
        drawOverlayText(canvas, grid, width, height, overlay.text, overlay.fontSize);

    paintBox.canvas().Draw(0, 0, *bitmap);
    bitmap.reset();
}
