// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the screen of an X server for the end-to-end test and the screenshot: colours at points,
// a signature of each cell of the drawn square, or a PNG crop; and, to compare with, the fill
// that each cell should show for a pattern. All coordinates are root-window pixels.
#include "patterns.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <cstdint>
#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: e2e_grab pixels X,Y...\n"
               "       e2e_grab cells LEFT TOP CELLSIZE\n"
               "       e2e_grab png FILE X Y WIDTH HEIGHT\n"
               "       e2e_grab pattern SUMPATTERN\n",
               stderr);
    return 2;
}

QImage grab(int x, int y, int width, int height) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    return screen->grabWindow(0, x, y, width, height)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void printColor(QRgb rgb) {
    std::printf("%02x%02x%02x", qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// One line per point: "X,Y rrggbb".
int pixels(const QStringList& points) {
    const QImage screen = grab(0, 0, -1, -1);
    if (screen.isNull())
        return 1;
    for (const QString& point : points) {
        const QStringList xy = point.split(',');
        bool okX = false;
        bool okY = false;
        const int x = xy.value(0).toInt(&okX);
        const int y = xy.value(1).toInt(&okY);
        if (xy.size() != 2 || !okX || !okY || !screen.valid(x, y))
            return usage();
        std::printf("%d,%d ", x, y);
        printColor(screen.pixel(x, y));
        std::putchar('\n');
    }
    return 0;
}

// One line per cell of the grid whose top-left pixel is (left, top), column by column:
// "C R rrggbb HASH". The colour is the fill near the cell's top-left inner corner, clear of the
// outline and of the centred number; the hash covers every pixel inside the outline, so two
// cells on the same ground hash alike exactly when they show the same number.
int cells(int left, int top, int cellSize) {
    const QImage grid = grab(left, top, 4 * cellSize + 1, 4 * cellSize + 1);
    if (grid.isNull() || grid.width() != 4 * cellSize + 1)
        return 1;
    constexpr int Outline = 2;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const int x0 = c * cellSize;
            const int y0 = r * cellSize;
            std::uint64_t hash = 14695981039346656037ull; // FNV-1a
            for (int y = y0 + Outline + 1; y <= y0 + cellSize - Outline - 1; ++y) {
                for (int x = x0 + Outline + 1; x <= x0 + cellSize - Outline - 1; ++x) {
                    hash ^= grid.pixel(x, y) & 0xFFFFFFu;
                    hash *= 1099511628211ull;
                }
            }
            std::printf("%d %d ", c, r);
            printColor(grid.pixel(x0 + 6, y0 + 6));
            std::printf(" %016llx\n", static_cast<unsigned long long>(hash));
        }
    }
    return 0;
}

int png(const QString& file, int x, int y, int width, int height) {
    const QImage image = grab(x, y, width, height);
    if (image.isNull() || image.width() != width || image.height() != height)
        return 1;
    return image.save(file, "PNG") ? 0 : 1;
}

// What "cells" should read for a pattern: one line per cell, column by column, "C R rrggbb",
// white where the pattern highlights nothing.
int pattern(SumPattern sumPattern) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const CellColorSlot slot = PatternCellSlot(sumPattern, c, r);
            const Color color = slot ? PatternColors[*slot] : 0x00FFFFFFu;
            std::printf("%d %d ", c, r);
            printColor(qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
            std::putchar('\n');
        }
    }
    return 0;
}

// The arguments as integers; false if one is not a number.
bool toInts(const QStringList& args, QList<int>& numbers) {
    for (const QString& arg : args) {
        bool ok = false;
        numbers.append(arg.toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    QList<int> numbers;
    if (command == "pixels" && args.size() > 1)
        return pixels(args.mid(1));
    if (command == "cells" && toInts(args.mid(1), numbers) && numbers.size() == 3 && numbers[2] > 0)
        return cells(numbers[0], numbers[1], numbers[2]);
    if (command == "pattern" && toInts(args.mid(1), numbers) && numbers.size() == 1)
        return pattern(numbers[0]);
    if (command == "png" && toInts(args.mid(2), numbers) && numbers.size() == 4)
        return png(args.value(1), numbers[0], numbers[1], numbers[2], numbers[3]);
    return usage();
}
