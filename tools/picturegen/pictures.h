// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

// The generator's pictures, drawn in code so that every pixel the program ships is our own.
namespace picturegen {

// The engraved square as a grey image (R = G = B), ready for JPEG compression.
QImage drawEngraving();

// A speed button's glyph: square, one palette index per pixel, rows from the top.
struct Glyph {
    int size = 0;
    std::vector<std::uint8_t> pixels;
};
using GlyphPalette = std::array<QRgb, 16>;
// One palette for all five glyphs; the first ten entries are the colours they use.
inline constexpr GlyphPalette kGlyphPalette{
    qRgb(0, 0, 0),       qRgb(0, 191, 191),   qRgb(192, 192, 192), qRgb(0, 0, 191),
    qRgb(128, 128, 128), qRgb(255, 255, 255), qRgb(181, 181, 181), qRgb(64, 64, 64),
    qRgb(140, 80, 32),   qRgb(200, 240, 240), qRgb(128, 0, 0),     qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(255, 0, 0),
};
// Glyphs 1 to 5 in button order.
std::array<Glyph, 5> drawGlyphs();

// The program's icon: 64 x 64 with alpha.
QImage drawMainIcon();

} // namespace picturegen
