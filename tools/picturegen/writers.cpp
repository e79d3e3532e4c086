// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "writers.h"

#include <QColor>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>

namespace picturegen {
namespace {

// Turns pictures into the bytes of three file formats. JPEG rows go through libjpeg, while BMP and
// ICO are appended field by field to a ByteWriter, which cannot go back. Sizes and offsets are
// therefore worked out before any pixel is written, and must agree with the rows that follow. For
// an icon, medianCut first reduces the colours to a palette, and nearest then maps each visible
// pixel to an entry of it.
class ByteWriter {
public:
    void u8(unsigned value) { bytes_.append(static_cast<char>(value & 0xFF)); }
    // Low byte first, as BMP and ICO need: 0x1234 is written as 34 12. Higher bits are dropped.
    void u16(unsigned value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value) {
        u16(value & 0xFFFF);
        u16(value >> 16);
    }
    void rgbQuad(QRgb color) {
        u8(static_cast<unsigned>(qBlue(color)));
        u8(static_cast<unsigned>(qGreen(color)));
        u8(static_cast<unsigned>(qRed(color)));
        u8(0);
    }
    // Counts from the start of the row, not of the file: the BMP headers take 118 bytes, which is
    // no multiple of 4 itself.
    void padTo4(qsizetype rowStart) {
        while ((bytes_.size() - rowStart) % 4 != 0)
            u8(0);
    }
    qsizetype size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

void bitmapInfoHeader(ByteWriter& out, int width, int height, int bitCount, std::uint32_t imageSize,
                      std::uint32_t colorsUsed) {
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width));
    // A positive height means that rows are stored bottom-up, so both callers write the last row
    // first.
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(1);
    out.u16(static_cast<unsigned>(bitCount));
    out.u32(0); // BI_RGB
    out.u32(imageSize);
    out.u32(2835); // 72 dpi
    out.u32(2835);
    out.u32(colorsUsed);
    out.u32(0);
}

// Rounds up to whole 32-bit words, the same length padTo4 produces: 33 pixels of 1 bit give 64 /
// 32 * 4 = 8 bytes.
std::uint32_t rowBytes(int width, int bitCount) {
    return static_cast<std::uint32_t>((width * bitCount + 31) / 32 * 4);
}

// Median cut: splits the colours, weighted by use, into at most `count` boxes.
std::vector<QRgb> medianCut(const std::map<QRgb, int>& uses, int count) {
    struct Box {
        std::vector<std::pair<QRgb, int>> colors;
    };
    std::vector<Box> boxes(1);
    // An ordered map and a stable sort: the same palette on every run.
    boxes[0].colors.assign(uses.begin(), uses.end());
    const auto channel = [](QRgb c, int which) {
        return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
    };
    const auto spread = [&](const Box& box, int which) {
        int low = 255, high = 0;
        for (const auto& [color, n] : box.colors) {
            low = std::min(low, channel(color, which));
            high = std::max(high, channel(color, which));
        }
        return high - low;
    };
    // Each round splits the box with the widest range in a single channel. Ties go to the earlier
    // box and channel. The palette stays shorter than `count` once no box has two differing
    // colours.
    while (static_cast<int>(boxes.size()) < count) {
        std::size_t widest = 0;
        int widestSpread = 0, widestChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (int which = 0; which < 3; ++which)
                if (boxes[i].colors.size() > 1 && spread(boxes[i], which) > widestSpread) {
                    widest = i;
                    widestSpread = spread(boxes[i], which);
                    widestChannel = which;
                }
        if (widestSpread == 0)
            break;
        auto& colors = boxes[widest].colors;
        std::stable_sort(colors.begin(), colors.end(), [&](const auto& a, const auto& b) {
            return channel(a.first, widestChannel) < channel(b.first, widestChannel);
        });
        long total = 0;
        for (const auto& entry : colors)
            total += entry.second;
        long seen = 0;
        std::size_t cut = 1;
        // Looks for the entry at which half the uses are reached, but leaves at least one colour
        // on each side. Uses of 5, 1, 1, 1 cut after the first; 1, 1, 1, 5 run to the limit and
        // cut before the last.
        for (; cut < colors.size() - 1; ++cut) {
            seen += colors[cut - 1].second;
            if (seen * 2 >= total)
                break;
        }
        Box upper{{colors.begin() + static_cast<long>(cut), colors.end()}};
        // Must come before the push_back, which may move the boxes and leave `colors` dangling.
        colors.erase(colors.begin() + static_cast<long>(cut), colors.end());
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, total = 0;
        for (const auto& [color, n] : box.colors) {
            r += qRed(color) * n;
            g += qGreen(color) * n;
            b += qBlue(color) * n;
            total += n;
        }
        palette.push_back(qRgb(static_cast<int>(std::lround(r / total)),
                               static_cast<int>(std::lround(g / total)),
                               static_cast<int>(std::lround(b / total))));
    }
    return palette;
}

// Searches from index `from` on, so that a caller can keep earlier entries for itself. Green
// differences weigh most; the largest distance, 9 * 255 * 255 = 585225, fits an int. Ties keep the
// lower index, and the palette must not exceed 256 entries for the result to fit.
std::uint8_t nearest(const std::vector<QRgb>& palette, QRgb color, std::size_t from) {
    std::size_t best = from;
    int bestDistance = 1 << 30;
    for (std::size_t i = from; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(color), dg = qGreen(palette[i]) - qGreen(color),
                  db = qBlue(palette[i]) - qBlue(color);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

struct CompressDeleter {
    void operator()(jpeg_compress_struct* cinfo) const {
        // Frees what libjpeg allocated inside the struct, so it has to run before the delete.
        jpeg_destroy_compress(cinfo);
        delete cinfo;
    }
};

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Declared before cinfo, which points to it, so that it outlives the compressor.
    jpeg_error_mgr errors{};
    std::unique_ptr<jpeg_compress_struct, CompressDeleter> cinfo(new jpeg_compress_struct{});
    // The generator is a build tool: libjpeg's default handler, which reports and exits, will do.
    cinfo->err = jpeg_std_error(&errors);
    jpeg_create_compress(cinfo.get());

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(cinfo.get(), &buffer, &size);
    // Holds the address of `buffer`, not its value: libjpeg allocates a larger block as the output
    // grows, and whichever pointer stands there at the end is the one to free.
    const std::unique_ptr<unsigned char*, void (*)(unsigned char**)> release(
        &buffer, [](unsigned char** b) { std::free(*b); });

    cinfo->image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo->image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set first, and resets the other parameters, so those are
    // set afterwards. Likewise jpeg_set_colorspace resets the sampling factors assigned below it.
    jpeg_set_defaults(cinfo.get());
    jpeg_set_colorspace(cinfo.get(), JCS_YCbCr);
    cinfo->write_JFIF_header = TRUE;
    cinfo->comp_info[0].h_samp_factor = 2;
    cinfo->comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        cinfo->comp_info[c].h_samp_factor = 1;
        cinfo->comp_info[c].v_samp_factor = 1;
    }
    cinfo->optimize_coding = TRUE;
    // The last TRUE caps the quantisation values at 255, which baseline JPEG requires.
    jpeg_set_quality(cinfo.get(), quality, TRUE);
    jpeg_start_compress(cinfo.get(), TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo.get(), &row, 1);
    }
    jpeg_finish_compress(cinfo.get());
    // Copies the bytes, since `release` frees the buffer on return. Pointer and size are final
    // only after jpeg_finish_compress.
    return QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
}

QByteArray encodeBmp(const Glyph& glyph, const GlyphPalette& palette) {
    constexpr std::uint32_t kHeaders = 14 + 40 + 16 * 4;
    const std::uint32_t stride = rowBytes(glyph.size, 4);
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(glyph.size);
    ByteWriter out;
    out.u8('B');
    out.u8('M');
    out.u32(kHeaders + imageSize);
    out.u32(0);
    out.u32(kHeaders);
    bitmapInfoHeader(out, glyph.size, glyph.size, 4, imageSize, 16);
    for (QRgb color : palette)
        out.rgbQuad(color);
    for (int y = glyph.size - 1; y >= 0; --y) {
        const qsizetype rowStart = out.size();
        for (int x = 0; x < glyph.size; x += 2) {
            const auto at = [&](int px) {
                return px < glyph.size ? glyph.pixels[static_cast<std::size_t>(y * glyph.size + px)]
                                       : 0u;
            };
            // The left pixel takes the high four bits: 3 and 5 give 0x35. With an odd width the
            // last byte is filled up with 0. Indices must be below 16, or the right pixel would
            // spill into the left.
            out.u8(static_cast<unsigned>(at(x) << 4 | at(x + 1)));
        }
        out.padTo4(rowStart);
    }
    return out.bytes();
}

QByteArray encodeIco(const QImage& icon) {
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    if (size != image.height() || size > 256)
        throw std::invalid_argument("icon must be square and at most 256 pixels");

    // Entry 0 is black, the colour under the transparent pixels; the rest come from the picture.
    std::map<QRgb, int> uses;
    // Setting the alpha to full merges pixels that differ only in cover into one colour. The limit
    // of 128 must match the ones in the pixel and mask loops below.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) >= 128)
                ++uses[image.pixel(x, y) | 0xFF000000u];
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    for (QRgb color : medianCut(uses, 255))
        palette.push_back(color);
    palette.resize(256, qRgb(0, 0, 0));

    const std::uint32_t xorStride = rowBytes(size, 8);
    const std::uint32_t andStride = rowBytes(size, 1);
    // For 64 pixels the strides are 64 and 8, so this is 40 + 1024 + 72 * 64 = 5672.
    const std::uint32_t imageBytes =
        40 + 256 * 4 + (xorStride + andStride) * static_cast<std::uint32_t>(size);
    ByteWriter out;
    out.u16(0); // ICONDIR
    out.u16(1);
    out.u16(1);
    // The field is one byte, in which 0 stands for 256.
    out.u8(static_cast<unsigned>(size % 256)); // ICONDIRENTRY
    out.u8(static_cast<unsigned>(size % 256));
    out.u8(0); // 256 colours
    out.u8(0);
    out.u16(1);
    out.u16(8);
    out.u32(imageBytes);
    out.u32(6 + 16);
    // The doubled height counts the colour rows and the mask rows together.
    bitmapInfoHeader(out, size, 2 * size, 8,
                     (xorStride + andStride) * static_cast<std::uint32_t>(size), 256);
    for (QRgb color : palette)
        out.rgbQuad(color);
    for (int y = size - 1; y >= 0; --y) {
        const qsizetype rowStart = out.size();
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The search starts at 1, so index 0 is left to the transparent pixels.
            out.u8(qAlpha(pixel) >= 128 ? nearest(palette, pixel, 1) : 0u);
        }
        out.padTo4(rowStart);
    }
    for (int y = size - 1; y >= 0; --y) {
        const qsizetype rowStart = out.size();
        for (int x = 0; x < size; x += 8) {
            unsigned bits = 0;
            // The leftmost pixel is the highest bit, and a set bit means transparent: pixels 0 and
            // 2 give 0xA0. Positions past the width stay 0.
            for (int bit = 0; bit < 8; ++bit)
                if (x + bit < size && qAlpha(image.pixel(x + bit, y)) < 128)
                    bits |= 0x80u >> bit;
            out.u8(bits);
        }
        out.padTo4(rowStart);
    }
    return out.bytes();
}

} // namespace picturegen
