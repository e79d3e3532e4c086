// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <cmath>
#include <functional>
#include <numbers>

// The five button glyphs, set pixel by pixel from shapes measured at the pixel centres, so
// that every edge is a clean staircase at 1:1.
namespace picturegen {
namespace {

// Indexes into kGlyphPalette.
enum Ink : std::uint8_t {
    Black,
    DarkCyan,
    Silver,
    DarkBlue,
    MidGrey,
    White,
    ArrowGrey,
    DarkOutline,
    Brown,
    PaleCyan,
};

// A shape: does the pixel centre (x + 0.5, y + 0.5) lie inside?
using Shape = std::function<bool(double x, double y)>;

Glyph blank(int size, Ink background) {
    return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size), background)};
}

std::uint8_t& at(Glyph& g, int x, int y) {
    return g.pixels[static_cast<std::size_t>(y * g.size + x)];
}

// Fills the shape and outlines it along every pixel edge that borders the outside.
template <typename Shade>
void paintOutlined(Glyph& g, const Shape& inside, Ink outline, Shade shade) {
    const auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < g.size && y < g.size && inside(x + 0.5, y + 0.5);
    };
    for (int y = 0; y < g.size; ++y)
        for (int x = 0; x < g.size; ++x) {
            if (!in(x, y))
                continue;
            const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            at(g, x, y) = edge ? outline : shade(x, y);
        }
}

// A straight double-headed arrow along the axis through `centre` with direction `dir`
// (unit length), in the glyph's pixel coordinates.
Shape doubleArrow(double cx, double cy, double dx, double dy, double halfLength, double head,
                  double headHalfWidth, double shaftHalfWidth) {
    return [=](double x, double y) {
        const double u = std::abs((x - cx) * dx + (y - cy) * dy);
        const double v = std::abs(-(x - cx) * dy + (y - cy) * dx);
        if (u > halfLength)
            return false;
        if (u > halfLength - head)
            return v <= headHalfWidth * (halfLength - u) / head;
        return v <= shaftHalfWidth;
    };
}

Glyph verticalArrow() {
    Glyph g = blank(18, Silver);
    paintOutlined(g, doubleArrow(9, 9, 0, 1, 8.4, 6.2, 6.2, 2.0), Black,
                  [](int, int) { return DarkCyan; });
    return g;
}

Glyph transposed(const Glyph& source) {
    Glyph g = source;
    for (int y = 0; y < g.size; ++y)
        for (int x = 0; x < g.size; ++x)
            at(g, x, y) = source.pixels[static_cast<std::size_t>(x * g.size + y)];
    return g;
}

Glyph mirrored(const Glyph& source) {
    Glyph g = source;
    for (int y = 0; y < g.size; ++y)
        for (int x = 0; x < g.size; ++x)
            at(g, x, y) = source.pixels[static_cast<std::size_t>(y * g.size + g.size - 1 - x)];
    return g;
}

// The quarter turn: a thin arc from the lower right, up and over the top, down to a filled
// head at the lower left; pixels the line only half covers turn mid-grey.
Glyph curvedArrow() {
    Glyph g = blank(16, Silver);
    const double cx = 8.0, cy = 8.0, radius = 5.0, halfWidth = 0.52;
    const double from = -40 * std::numbers::pi / 180, to = 190 * std::numbers::pi / 180;
    const auto onArc = [&](double x, double y) {
        // Angles counted counter-clockwise on the screen, from the right.
        double angle = std::atan2(cy - y, x - cx);
        if (angle < from)
            angle += 2 * std::numbers::pi;
        if (angle > to)
            return false;
        return std::abs(std::hypot(x - cx, y - cy) - radius) <= halfWidth;
    };
    // The head points along the arc's direction at its end: down and a little to the right.
    const double ex = cx + radius * std::cos(to), ey = cy - radius * std::sin(to);
    const double tx = -std::sin(to), ty = -std::cos(to);
    const double nx = -ty, ny = tx;
    const auto inHead = [&](double x, double y) {
        const double u = (x - ex) * tx + (y - ey) * ty; // forward from the arc's end
        const double v = std::abs((x - ex) * nx + (y - ey) * ny);
        return u >= -0.5 && u <= 4.2 && v <= 3.4 * (4.2 - u) / 4.7;
    };
    for (int y = 0; y < g.size; ++y)
        for (int x = 0; x < g.size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                    covered += onArc(px, py) || inHead(px, py);
                }
            if (covered >= 7)
                at(g, x, y) = DarkBlue;
            else if (covered >= 4)
                at(g, x, y) = MidGrey;
        }
    return g;
}

// A broad arrow from the lower left to the upper right, lit from the upper left: pale cyan on
// its lit edge, brown on its shadowed edge, grey between.
Glyph diagonalArrow() {
    Glyph g = blank(18, White);
    const double d = std::numbers::sqrt2 / 2;
    const double cx = 9, cy = 9, dx = d, dy = -d;
    const Shape shape = doubleArrow(cx, cy, dx, dy, 11.2, 5.8, 5.5, 2.4);
    paintOutlined(g, shape, DarkOutline, [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        // Across the arrow: negative toward the upper left.
        const double v = -(px - cx) * dy + (py - cy) * dx;
        const bool nearEdge = !shape(px - 1, py) || !shape(px + 1, py) || !shape(px, py - 1) ||
                              !shape(px, py + 1) || !shape(px - 1, py - 1) ||
                              !shape(px + 1, py + 1) || !shape(px - 1, py + 1) ||
                              !shape(px + 1, py - 1);
        if (nearEdge && v < -0.3)
            return PaleCyan;
        if (nearEdge && v > 0.3)
            return Brown;
        return ArrowGrey;
    });
    return g;
}

} // namespace

std::array<Glyph, 5> drawGlyphs() {
    const Glyph vertical = verticalArrow();
    const Glyph diagonal = diagonalArrow();
    return {vertical, transposed(vertical), curvedArrow(), diagonal, mirrored(diagonal)};
}

} // namespace picturegen
