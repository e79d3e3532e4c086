// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours that the end-to-end test under Wine expects on the screen, from the program's own
// tables: for every pattern the fill of each cell, white where the pattern highlights nothing,
// as "pattern P C R rrggbb", column by column; and the frame of a marked number as
// "mark rrggbb". The test reads the screen with ImageMagick, which knows none of them.
#include "patterns.h"
#include "squareview.h"

#include <cstdio>

namespace {

void printColor(Color color) {
    std::printf("%02x%02x%02x\n", color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu);
}

} // namespace

int main() {
    for (SumPattern pattern = 0; pattern < PatternCount; ++pattern) {
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                const CellColorSlot slot = PatternCellSlot(pattern, c, r);
                std::printf("pattern %d %d %d ", pattern, c, r);
                printColor(slot ? PatternColors[*slot] : clWhite);
            }
        }
    }
    std::printf("mark ");
    printColor(view::MarkColor);
    return 0;
}
