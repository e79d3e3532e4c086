#include "glyph.h"

#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Glyphs are button-sized; a larger claim is a damaged header.
constexpr std::int32_t kMaxSide = 1024;

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    std::uint32_t u32(qsizetype at) const {
        need(at, 4);
        return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
    }
    std::int32_t i32(qsizetype at) const { return static_cast<std::int32_t>(u32(at)); }
    std::uint16_t u16(qsizetype at) const {
        need(at, 2);
        return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
    }
    std::uint32_t byte(qsizetype at) const { return static_cast<unsigned char>(bytes_[at]); }
    void need(qsizetype at, qsizetype count) const {
        if (at < 0 || count < 0 || at > bytes_.size() || count > bytes_.size() - at)
            throw EGlyphError("Glyph bitmap is truncated");
    }

private:
    const QByteArray& bytes_;
};

} // namespace

QImage loadGlyph(const QByteArray& bmp) {
    const Reader in(bmp);
    if (in.u16(0) != 0x4D42) // "BM"
        throw EGlyphError("Glyph is not a Windows bitmap");
    const std::uint32_t pixelOffset = in.u32(10);
    const std::uint32_t infoSize = in.u32(kFileHeaderSize);
    if (infoSize < kInfoHeaderSize)
        throw EGlyphError("Glyph bitmap has an unsupported header");
    const std::int32_t width = in.i32(kFileHeaderSize + 4);
    const std::int32_t height = in.i32(kFileHeaderSize + 8);
    if (in.u16(kFileHeaderSize + 12) != 1 || in.u16(kFileHeaderSize + 14) != 4 ||
        in.u32(kFileHeaderSize + 16) != 0)
        throw EGlyphError("Glyph bitmap is not uncompressed with 16 colours");
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        throw EGlyphError("Glyph bitmap has an invalid size");
    const std::uint32_t colorsUsed = in.u32(kFileHeaderSize + 32);
    const std::uint32_t colorCount = colorsUsed == 0 ? 16 : colorsUsed;
    if (colorCount > 16)
        throw EGlyphError("Glyph bitmap has too many palette entries");

    std::vector<QRgb> palette(colorCount);
    const qsizetype paletteAt = kFileHeaderSize + static_cast<qsizetype>(infoSize);
    for (std::uint32_t i = 0; i < colorCount; ++i) {
        const qsizetype at = paletteAt + 4 * static_cast<qsizetype>(i);
        in.need(at, 4);
        palette[i] = qRgb(static_cast<int>(in.byte(at + 2)), static_cast<int>(in.byte(at + 1)),
                          static_cast<int>(in.byte(at)));
    }

    // Rows are stored bottom-up, each padded to a multiple of four bytes.
    const qsizetype stride = (static_cast<qsizetype>(width) * 4 + 31) / 32 * 4;
    in.need(pixelOffset, stride * height);
    const auto colorAt = [&](int x, int y) {
        const qsizetype row = pixelOffset + stride * (height - 1 - y);
        const std::uint32_t pair = in.byte(row + x / 2);
        const std::uint32_t index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
        if (index >= colorCount)
            throw EGlyphError("Glyph bitmap uses a colour outside its palette");
        return palette[index];
    };

    const QRgb background = colorAt(0, height - 1);
    QImage glyph(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb color = colorAt(x, y);
            line[x] = color == background ? qRgba(0, 0, 0, 0) : color;
        }
    }
    return glyph;
}
