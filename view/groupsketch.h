// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"
#include "square.h"
#include "surface.h"

namespace view {

// The fill of a revealed group's cells: the first highlight colour, so the small squares look
// like the large one with a pattern chosen.
inline constexpr Color GroupSketchFill = 0x0060FFFF;

// The font size in points for the numbers in cells `cellSize` pixels wide: two digits fit in a
// cell with some room to spare at 96 pixels per inch.
int groupSketchFontSize(int cellSize);

// One group's small square on the arrangement: a 4 x 4 grid of cells `cellSize` wide with its
// top-left corner at (left, top). Revealed, the group's four cells are filled and show their
// numbers; hidden, the grid is empty. Leaves the canvas with a clear brush, a black pen 1 pixel
// wide and the numbers' font.
void drawGroupSketch(Canvas& canvas, int left, int top, int cellSize,
                     const Arrangement& arrangement, int group, bool revealed);

} // namespace view
