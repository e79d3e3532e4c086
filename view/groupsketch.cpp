// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groupsketch.h"

#include "groups.h"

#include <algorithm>
#include <string>

namespace view {

int groupSketchFontSize(int cellSize) {
    // A point is 4/3 pixel at 96 pixels per inch, and a character cell is about 1.2 times the
    // font's pixel size high: 2/5 of the cell in points leaves a margin of about a third.
    return std::max(1, cellSize * 2 / 5);
}

void drawGroupSketch(Canvas& canvas, int left, int top, int cellSize,
                     const Arrangement& arrangement, int group, bool revealed) {
    const NumberGroup& numbers = SumGroups()[static_cast<std::size_t>(group)];
    const auto inGroup = [&numbers](std::uint8_t number) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    };

    canvas.setFontName("Verdana");
    canvas.setFontSize(groupSketchFontSize(cellSize));
    canvas.setFontStyle(fsBold);
    canvas.setFontColor(clBlack);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);

    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const int x = left + c * cellSize;
            const int y = top + r * cellSize;
            const std::uint8_t number = arrangement[static_cast<std::size_t>(cellIndex(c, r))];
            const bool shown = revealed && inGroup(number);

            canvas.setBrushStyle(BrushStyle::bsClear);
            if (shown)
                canvas.setBrushColor(GroupSketchFill);
            // Neighbours share one line of pixels, as in the large square.
            canvas.Rectangle(x, y, x + cellSize + 1, y + cellSize + 1);
            if (!shown)
                continue;

            const std::string text = std::to_string(number);
            canvas.setBrushStyle(BrushStyle::bsClear);
            const int textHeight = canvas.TextHeight(text);
            const int textWidth = canvas.TextWidth(text);
            canvas.TextOut(x + cellSize / 2 - textWidth / 2, y + cellSize / 2 - textHeight / 2,
                           text);
        }
    }
    canvas.setBrushStyle(BrushStyle::bsClear);
}

} // namespace view
