// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmaperror.h"

#include <QByteArrayView>
#include <QRgb>

#include <cstdint>
#include <vector>

// The parts that Windows bitmaps and icons share: the little-endian header fields, the info
// header with its palette, and the rows of colour indexes. Every read is bounds-checked and
// throws EBitmapError when it would leave the bytes.
namespace dib {

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    std::uint32_t byte(qsizetype at) const {
        need(at, 1);
        return static_cast<unsigned char>(bytes_[at]);
    }
    std::uint16_t u16(qsizetype at) const {
        need(at, 2);
        return static_cast<std::uint16_t>(raw(at) | raw(at + 1) << 8);
    }
    std::uint32_t u32(qsizetype at) const {
        need(at, 4);
        return raw(at) | raw(at + 1) << 8 | raw(at + 2) << 16 | raw(at + 3) << 24;
    }
    std::int32_t i32(qsizetype at) const { return static_cast<std::int32_t>(u32(at)); }

    void need(qsizetype at, qsizetype count) const;
    // The `count` bytes from `at`, as a reader of their own.
    Reader slice(qsizetype at, qsizetype count) const;

private:
    std::uint32_t raw(qsizetype at) const { return static_cast<unsigned char>(bytes_[at]); }

    QByteArrayView bytes_;
};

// An uncompressed, palettised info header (BITMAPINFOHEADER or a later version) and the palette
// that follows it.
struct InfoHeader {
    int width = 0;
    int height = 0; // as stored: an icon's counts its colour rows and its mask rows together
    int bitCount = 0;
    std::vector<QRgb> palette;
    qsizetype paletteEnd = 0; // where the pixels of an icon's image start
};

// Reads the info header at `at`: 1, 4 or 8 bits per pixel, no compression, a positive size of at
// most 1024 pixels a side (bottom-up rows), and a palette no longer than the bit count allows.
InfoHeader readInfoHeader(const Reader& in, qsizetype at);

// Colour indexes stored bottom-up, each row padded to a multiple of four bytes.
class IndexRows {
public:
    // Checks that all `height` rows lie inside the bytes.
    IndexRows(const Reader& in, qsizetype at, int width, int height, int bitCount);

    // The index of the pixel (x, y), y counted from the top.
    std::uint32_t index(int x, int y) const;
    qsizetype end() const { return at_ + stride_ * height_; }

private:
    Reader in_;
    qsizetype at_;
    int height_;
    int bitCount_;
    qsizetype stride_;
};

// The palette colour of the pixel (x, y); throws when its index lies outside the palette.
QRgb colorAt(const IndexRows& rows, const std::vector<QRgb>& palette, int x, int y);

} // namespace dib
