// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dib.h"

namespace dib {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
// The program's pictures are icons and button glyphs; a larger claim is a damaged header.
constexpr std::int32_t kMaxSide = 1024;

} // namespace

// Comparing count with the bytes left, not at + count with the size, keeps a huge count from
// overflowing. With 100 bytes, 4 at offset 96 pass and 5 throw; a count of zero at the very end
// passes.
void Reader::need(qsizetype at, qsizetype count) const {
    if (at < 0 || count < 0 || at > bytes_.size() || count > bytes_.size() - at)
        throw EBitmapError("Bitmap data are cut short");
}

// Offsets into the result start again at zero.
Reader Reader::slice(qsizetype at, qsizetype count) const {
    need(at, count);
    return Reader(bytes_.sliced(at, count));
}

InfoHeader readInfoHeader(const Reader& in, qsizetype at) {
    InfoHeader info;
    const std::uint32_t headerSize = in.u32(at);
    if (headerSize < kInfoHeaderSize)
        throw EBitmapError("Bitmap has an unsupported header");
    const std::int32_t width = in.i32(at + 4);
    const std::int32_t height = in.i32(at + 8);
    // A negative height, which marks rows stored top-down, is refused too, so IndexRows can count
    // on bottom-up rows.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        throw EBitmapError("Bitmap has an invalid size");
    info.width = width;
    info.height = height;
    info.bitCount = in.u16(at + 14);
    if (in.u16(at + 12) != 1 || in.u32(at + 16) != 0 ||
        (info.bitCount != 1 && info.bitCount != 4 && info.bitCount != 8))
        throw EBitmapError("Bitmap is not uncompressed with a palette");

    const std::uint32_t maxColors = 1u << info.bitCount;
    const std::uint32_t colorsUsed = in.u32(at + 32);
    if (colorsUsed > maxColors)
        throw EBitmapError("Bitmap has too many palette entries");
    // Zero stands for a full palette: at 4 bits that is 16 entries, 64 bytes.
    const std::uint32_t colorCount = colorsUsed == 0 ? maxColors : colorsUsed;
    // The header's own size sets the offset, so headers longer than 40 bytes also work.
    const qsizetype paletteAt = at + static_cast<qsizetype>(headerSize);
    in.need(paletteAt, 4 * static_cast<qsizetype>(colorCount));
    info.palette.resize(colorCount);
    for (std::uint32_t i = 0; i < colorCount; ++i) {
        const qsizetype entry = paletteAt + 4 * static_cast<qsizetype>(i);
        // Entries are stored blue, green, red; the fourth byte is ignored.
        info.palette[i] =
            qRgb(static_cast<int>(in.byte(entry + 2)), static_cast<int>(in.byte(entry + 1)),
                 static_cast<int>(in.byte(entry)));
    }
    info.paletteEnd = paletteAt + 4 * static_cast<qsizetype>(colorCount);
    return info;
}

// Rows are padded to whole 4-byte units: 17 pixels at 4 bits are 68 bits, so the stride is 12
// bytes. Checking the whole block here makes short data fail before any pixel is read.
IndexRows::IndexRows(const Reader& in, qsizetype at, int width, int height, int bitCount)
    : in_(in), at_(at), height_(height), bitCount_(bitCount),
      stride_((static_cast<qsizetype>(width) * bitCount + 31) / 32 * 4) {
    in.need(at, stride_ * height);
}

// The caller keeps x and y within the picture. At 4 bits, x = 3 starts at bit 12, so byte 1 is
// shifted by 0 and its low half is the index.
std::uint32_t IndexRows::index(int x, int y) const {
    const qsizetype bit = static_cast<qsizetype>(x) * bitCount_;
    const std::uint32_t byte = in_.byte(at_ + stride_ * (height_ - 1 - y) + bit / 8);
    // The leftmost pixel is in the byte's highest bits.
    const int shift = 8 - bitCount_ - static_cast<int>(bit % 8);
    return byte >> shift & ((1u << bitCount_) - 1);
}

// A palette may hold fewer colours than the bit depth allows: with 10 entries at 4 bits, index 12
// throws.
QRgb colorAt(const IndexRows& rows, const std::vector<QRgb>& palette, int x, int y) {
    const std::uint32_t index = rows.index(x, y);
    if (index >= palette.size())
        throw EBitmapError("Bitmap uses a colour outside its palette");
    return palette[index];
}

} // namespace dib
