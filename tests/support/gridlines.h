// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <set>
#include <vector>

// The square's grid lines as a picture shows them: runs of black pixels along one row or one
// column, in device pixels.
namespace gridlines {

struct Run {
    int start;
    int length;
};

// The runs of pixels of the colour along row y (across) or column x (down).
inline std::vector<Run> runs(const QImage& image, int at, bool across, QRgb color) {
    std::vector<Run> found;
    const int length = across ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QRgb p = across ? image.pixel(i, at) : image.pixel(at, i);
        if ((p & 0xFFFFFFu) != (color & 0xFFFFFFu))
            continue;
        if (!found.empty() && found.back().start + found.back().length == i)
            ++found.back().length;
        else
            found.push_back({i, 1});
    }
    return found;
}

// The widths of the grid's outer lines (first and last run) and of its inner lines.
struct Widths {
    std::set<int> outer;
    std::set<int> inner;
};

inline Widths widths(const std::vector<Run>& lines) {
    Widths w;
    for (std::size_t i = 0; i < lines.size(); ++i)
        (i == 0 || i + 1 == lines.size() ? w.outer : w.inner).insert(lines[i].length);
    return w;
}

// The focus frame's two lines where column x crosses its top side, between device rows `from`
// and `to`: the first run of dark pixels with a run of light ones right under it, and that run.
struct FocusLines {
    int dark = 0;
    int light = 0;
};

inline FocusLines focusLines(const QImage& image, int x, int from, int to, QRgb dark, QRgb light) {
    const auto is = [&image, x](int y, QRgb color) {
        return (image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu);
    };
    for (int y = from; y < to; ++y) {
        if (!is(y, dark))
            continue;
        FocusLines lines;
        while (y < to && is(y, dark)) {
            ++lines.dark;
            ++y;
        }
        while (y < to && is(y, light)) {
            ++lines.light;
            ++y;
        }
        if (lines.light > 0)
            return lines;
    }
    return {};
}

} // namespace gridlines
