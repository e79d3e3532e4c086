// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squareview.h"

#include "square.h"

#include <algorithm>
#include <array>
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

Color verdictColor(VerdictKind kind) {
    // In the order of VerdictKind: new group, found before, not magic.
    static constexpr std::array<Color, 3> Colors = {0x004800, 0xAA0000, 0x002470};
    return Colors.at(static_cast<std::size_t>(kind));
}

CellFrames cellFrames(int cellSize) {
    CellFrames frames;
    // Two pixels of fill between the cell's outline, 2 pixels wide, and the mark.
    frames.markInset = 4;
    frames.markWidth = std::max(3, cellSize / 16);
    frames.focusInset = frames.markInset + frames.markWidth + 3;
    frames.focusWidth = 2;
    // Right inside the dark line, so the two read as one frame 4 pixels wide.
    frames.focusLightInset = frames.focusInset + frames.focusWidth;
    frames.focusLightWidth = 2;
    return frames;
}

namespace {

std::vector<std::string> parts(const std::string& paragraph) {
    std::vector<std::string> found;
    std::size_t start = 0;
    for (std::size_t at = paragraph.find(PartSeparator); at != std::string::npos;
         at = paragraph.find(PartSeparator, start)) {
        found.push_back(paragraph.substr(start, at - start));
        start = at + PartSeparator.size();
    }
    found.push_back(paragraph.substr(start));
    return found;
}

// The paragraphs broken into lines no wider than the box at this size, or none where one part
// alone is wider.
std::optional<std::vector<std::string>> brokenLines(const std::vector<std::string>& paragraphs,
                                                    int width, int fontSize,
                                                    const TextMeasure& measure) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        if (paragraph.empty())
            continue;
        std::string line;
        for (const std::string& part : parts(paragraph)) {
            if (line.empty()) {
                line = part;
            } else if (std::string joined = line + std::string(PartSeparator) + part;
                       measure(joined, fontSize).width <= width) {
                line = std::move(joined);
                continue;
            } else {
                lines.push_back(std::move(line));
                line = part;
            }
            if (measure(line, fontSize).width > width)
                return std::nullopt;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

OverlayLayout overlayLayout(const GridGeometry& grid, int width, int height,
                            const std::vector<std::string>& paragraphs, int fontSize,
                            const TextMeasure& measure) {
    const int gridEnd = grid.top() + 4 * grid.cellSize() + 1;
    const int free = height - gridEnd;
    const int smallest = std::min(fontSize, MinOverlayFontSize);
    OverlayLayout layout;
    std::vector<std::string> lines;
    int lineHeight = 0;
    for (int size = fontSize; size >= smallest; --size) {
        layout.fontSize = size;
        lineHeight = measure(std::string(), size).height;
        std::optional<std::vector<std::string>> broken =
            brokenLines(paragraphs, width, size, measure);
        if (broken && static_cast<int>(broken->size()) * lineHeight <= free) {
            lines = std::move(*broken);
            break;
        }
        if (size == smallest) {
            // Whole paragraphs where even a part is too wide: the box cuts them at its sides.
            lines = broken ? std::move(*broken) : paragraphs;
            std::erase(lines, std::string());
            layout.overGrid = true;
        }
    }
    const int blockHeight = static_cast<int>(lines.size()) * lineHeight;
    int y = layout.overGrid ? height - blockHeight : gridEnd + (free - blockHeight) / 2;
    for (std::string& line : lines) {
        const int x = std::max(0, (width - measure(line, layout.fontSize).width) / 2);
        layout.lines.push_back({x, y, std::move(line)});
        y += lineHeight;
    }
    return layout;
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
                     const view::SquareOverlay& overlay) {
    canvas.setFontStyle(0);
    canvas.setFontColor(clBlack);
    // The canvas's font changes only where the size does: measuring at one size is the rule.
    int canvasSize = 0;
    const auto measure = [&canvas, &canvasSize](const std::string& text, int fontSize) {
        if (fontSize != canvasSize) {
            canvas.setFontSize(fontSize);
            canvasSize = fontSize;
        }
        return view::TextExtent{canvas.TextWidth(text), canvas.TextHeight(text)};
    };
    const view::OverlayLayout layout = view::overlayLayout(
        grid, width, height, {overlay.text, overlay.progress}, overlay.fontSize, measure);
    if (layout.fontSize != canvasSize)
        canvas.setFontSize(layout.fontSize);
    for (const view::OverlayLine& line : layout.lines) {
        // Over the grid the text needs a ground of its own to stay readable.
        if (layout.overGrid)
            canvas.setBrushColor(clWhite);
        else
            canvas.setBrushStyle(view::BrushStyle::bsClear);
        canvas.TextOut(line.x, line.y, line.text);
    }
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
                drawCellFrame(canvas, cell, frames.markInset, frames.markWidth, overlay.markColor);
            if (overlay.focus == view::CellPosition{c, r}) {
                drawCellFrame(canvas, cell, frames.focusInset, frames.focusWidth, view::FocusColor);
                drawCellFrame(canvas, cell, frames.focusLightInset, frames.focusLightWidth,
                              view::FocusLightColor);
            }
            const int textHeight = canvas.TextHeight(text);
            const int textWidth = canvas.TextWidth(text);
            canvas.TextOut(left + CellSize / 2 - textWidth / 2, top + CellSize / 2 - textHeight / 2,
                           text);
        }
    }

    if (!overlay.text.empty() || !overlay.progress.empty())
        drawOverlayText(canvas, grid, width, height, overlay);

    paintBox.canvas().Draw(0, 0, *bitmap);
    bitmap.reset();
}
