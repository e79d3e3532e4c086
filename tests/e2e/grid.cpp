// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds the drawn square in a picture file, a screenshot or the grab of one window, and prints
// where its grid starts and how large its cells are: "LEFT TOP CELLSIZE". The grid is the figure
// whose five lines each way are black along their whole length, four cells of one size apart.
// Exits with 1 where the picture holds no such grid.
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// The smallest cell looked for: a grid of smaller cells would not hold its two-digit numbers.
constexpr int MinCellSize = 20;

bool black(const QImage& image, int x, int y) {
    return image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFFu) == 0;
}

// Whether each of the five lines each way runs black from edge to edge of the grid.
bool gridAt(const QImage& image, int left, int top, int cellSize) {
    const int side = 4 * cellSize;
    for (int line = 0; line <= 4; ++line) {
        for (int along = 0; along <= side; ++along) {
            if (!black(image, left + along, top + line * cellSize) ||
                !black(image, left + line * cellSize, top + along))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: e2e_grid PICTURE\n", stderr);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "e2e_grid: cannot read %s\n", argv[1]);
        return 2;
    }
    // The grid's top line is the first black run, row by row, as long as four cells and one
    // pixel.
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            if (!black(image, x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (black(image, end + 1, y))
                ++end;
            const int side = end - x;
            if (side % 4 == 0 && side / 4 >= MinCellSize && gridAt(image, x, y, side / 4)) {
                std::printf("%d %d %d\n", x, y, side / 4);
                return 0;
            }
            x = end + 1;
        }
    }
    return 1;
}
