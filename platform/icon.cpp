// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon.h"

#include <cstdint>
#include <optional>

namespace {

// Turns an icon file into one image in two stages: the directory is searched for the best entry,
// then that entry's bytes are decoded through a reader of their own. The colour rows come first
// and the mask rows directly behind them, and both are combined pixel by pixel.
constexpr qsizetype kDirectoryHeaderSize = 6;
constexpr qsizetype kEntrySize = 16;
// The size a title bar and a taskbar are best served with.
constexpr int kPreferredSide = 64;

struct Entry {
    int width = 0;
    int height = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;

    bool preferred() const { return width == kPreferredSide && height == kPreferredSide; }
    int area() const { return width * height; }
};

// The directory gives 256 pixels as 0.
int side(std::uint32_t stored) {
    return stored == 0 ? 256 : static_cast<int>(stored);
}

Entry chooseEntry(const dib::Reader& in) {
    if (in.u16(0) != 0 || in.u16(2) != 1)
        throw EBitmapError("Not a Windows icon");
    const int count = in.u16(4);
    if (count == 0)
        throw EBitmapError("Icon holds no image");
    // Checks the whole directory at once, so a count too large for the file throws before any
    // entry is read.
    in.need(kDirectoryHeaderSize, kEntrySize * count);

    std::optional<Entry> best;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kDirectoryHeaderSize + kEntrySize * i;
        const Entry entry{side(in.byte(at)), side(in.byte(at + 1)), in.u32(at + 8),
                          in.u32(at + 12)};
        // Being preferred outranks area: of 256, 64 and 128 pixels a side, 64 wins. Between equals
        // the earlier entry stays, as the area must be strictly larger.
        if (!best || entry.preferred() > best->preferred() ||
            (entry.preferred() == best->preferred() && entry.area() > best->area()))
            best = entry;
    }
    return *best;
}

} // namespace

QImage loadIcon(const QByteArray& ico) {
    const dib::Reader file(ico);
    const Entry entry = chooseEntry(file);
    // Offsets from here on count from the start of the image, and no read can stray into a
    // neighbouring one.
    const dib::Reader in = file.slice(entry.offset, entry.size);
    if (in.u32(0) == 0x474E5089) // "\x89PNG"
        throw EBitmapError("Icon image is PNG-compressed");
    const dib::InfoHeader info = dib::readInfoHeader(in, 0);
    // The stored height counts the colour rows and the mask rows.
    if (info.width != entry.width || info.height != 2 * entry.height)
        throw EBitmapError("Icon image does not have the size its directory gives");
    const dib::IndexRows colors(in, info.paletteEnd, entry.width, entry.height, info.bitCount);
    // The mask has no offset of its own. At 64 x 64 and 4 bits, the colours take 64 rows of 32
    // bytes, so it starts 2048 bytes after them, with rows of 8 bytes.
    const dib::IndexRows mask(in, colors.end(), entry.width, entry.height, 1);

    QImage icon(entry.width, entry.height, QImage::Format_ARGB32);
    for (int y = 0; y < entry.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < entry.width; ++x)
            line[x] = mask.index(x, y) != 0 ? qRgba(0, 0, 0, 0)
                                            : dib::colorAt(colors, info.palette, x, y);
    }
    return icon;
}
