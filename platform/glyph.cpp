// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyph.h"

#include <cstdint>

namespace {

// Decodes a bitmap held in memory by walking its headers: the file header gives the pixel offset,
// the info header behind it the size and palette. The rows are bounds-checked as a whole before
// the image is allocated, then each pixel goes from index to colour.
constexpr qsizetype kFileHeaderSize = 14;

} // namespace

QImage loadGlyph(const QByteArray& bmp) {
    const dib::Reader in(bmp);
    if (in.u16(0) != 0x4D42) // "BM"
        throw EBitmapError("Glyph is not a Windows bitmap");
    const std::uint32_t pixelOffset = in.u32(10);
    const dib::InfoHeader info = dib::readInfoHeader(in, kFileHeaderSize);
    if (info.bitCount != 4)
        throw EBitmapError("Glyph bitmap does not have 16 colours");
    const dib::IndexRows rows(in, pixelOffset, info.width, info.height, info.bitCount);

    const QRgb background = dib::colorAt(rows, info.palette, 0, info.height - 1);
    QImage glyph(info.width, info.height, QImage::Format_ARGB32);
    for (int y = 0; y < info.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < info.width; ++x) {
            const QRgb color = dib::colorAt(rows, info.palette, x, y);
            // Colours are compared, not indexes, so two palette entries of the same colour both
            // turn transparent.
            line[x] = color == background ? qRgba(0, 0, 0, 0) : color;
        }
    }
    return glyph;
}
