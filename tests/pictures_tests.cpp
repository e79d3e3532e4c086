// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyph.h"
#include "icon.h"
#include "tjpegimage.h"

#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The built-in pictures as the program ships them (from the embedded resources), read back
// byte by byte, and the two loaders that the window uses for them.
namespace {

QByteArray resource(const QString& name) {
    QFile file(":/pictures/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

unsigned u8(const QByteArray& b, qsizetype at) {
    return static_cast<unsigned char>(b.at(at));
}
unsigned be16(const QByteArray& b, qsizetype at) {
    return u8(b, at) << 8 | u8(b, at + 1);
}
unsigned le16(const QByteArray& b, qsizetype at) {
    return u8(b, at) | u8(b, at + 1) << 8;
}
std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return le16(b, at) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}
void putLe32(QByteArray& b, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}
void putLe16(QByteArray& b, qsizetype at, unsigned value) {
    b[at] = static_cast<char>(value & 0xFF);
    b[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

// --- The engraving's file format ---------------------------------------------------------

struct JpegLayout {
    bool jfif = false;
    std::optional<unsigned> frameMarker; // the SOFn marker found
    unsigned precision = 0, width = 0, height = 0;
    std::vector<unsigned> sampling; // one byte per component: horizontal << 4 | vertical
    qsizetype scanStart = 0;        // first byte of entropy-coded data
};

JpegLayout parseJpeg(const QByteArray& b) {
    JpegLayout layout;
    if (b.size() < 4 || be16(b, 0) != 0xFFD8)
        return layout;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        const unsigned marker = be16(b, at);
        const unsigned length = be16(b, at + 2);
        const qsizetype body = at + 4;
        if (marker == 0xFFE0 && b.mid(body, 5) == QByteArray("JFIF\0", 5))
            layout.jfif = true;
        if (marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 &&
            marker != 0xFFCC) {
            layout.frameMarker = marker;
            layout.precision = u8(b, body);
            layout.height = be16(b, body + 1);
            layout.width = be16(b, body + 3);
            for (unsigned c = 0; c < u8(b, body + 5); ++c)
                layout.sampling.push_back(u8(b, body + 6 + 3 * c + 1));
        }
        if (marker == 0xFFDA) {
            layout.scanStart = at + 2 + length;
            break;
        }
        at += 2 + length;
    }
    return layout;
}

TEST(EngravingFile, IsBaselineJfifOf240By248WithChromaSubsampled2By2) {
    const QByteArray jpeg = resource("engraving.jpg");
    ASSERT_FALSE(jpeg.isEmpty());
    const JpegLayout layout = parseJpeg(jpeg);
    EXPECT_TRUE(layout.jfif);
    ASSERT_TRUE(layout.frameMarker.has_value());
    EXPECT_EQ(*layout.frameMarker, 0xFFC0u) << "SOF0, baseline";
    EXPECT_EQ(layout.precision, 8u);
    EXPECT_EQ(layout.width, 240u);
    EXPECT_EQ(layout.height, 248u);
    EXPECT_EQ(layout.sampling, (std::vector<unsigned>{0x22, 0x11, 0x11}));
    EXPECT_GT(layout.scanStart, 0);
    EXPECT_EQ(be16(jpeg, jpeg.size() - 2), 0xFFD9u) << "ends with EOI";
}

// --- Decoding it --------------------------------------------------------------------------

TEST(TJPEGImage, ReadsTheSizeFromTheHeaderWithoutDecompressing) {
    const TJPEGImage picture(resource("engraving.jpg"));
    EXPECT_EQ(picture.Width(), 240);
    EXPECT_EQ(picture.Height(), 248);
    EXPECT_FALSE(picture.isDecoded());
}

TEST(TJPEGImage, DecodesTheEngravingOnceIntoAGreyPictureWithInkAndPaper) {
    const TJPEGImage picture(resource("engraving.jpg"));
    const QImage& first = picture.image();
    ASSERT_TRUE(picture.isDecoded());
    EXPECT_EQ(first.size(), QSize(240, 248));
    EXPECT_EQ(first.depth(), 32);

    int ink = 0, paper = 0, maxChroma = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            maxChroma = std::max({maxChroma, std::abs(qRed(p) - qGreen(p)),
                                  std::abs(qGreen(p) - qBlue(p)), std::abs(qRed(p) - qBlue(p))});
            ink += qGreen(p) < 90;
            paper += qGreen(p) > 190;
        }
    EXPECT_LE(maxChroma, 3) << "grey within JPEG noise";
    EXPECT_GT(ink, 240 * 248 / 20);
    EXPECT_GT(paper, 240 * 248 / 4);

    const QImage& again = picture.image();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "decoded once and reused";
}

// A case's test name from its label: letters and digits kept, anything else an underscore.
struct LabelName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

// Damaged data fail with libjpeg's own message, in the constructor when the header is hit and
// in image() when only the pixels are; nothing is cached from a failed decode.
struct DamagedJpeg {
    const char* name;
    QByteArray (*damage)(QByteArray jpeg, const JpegLayout& layout);
    bool headerIntact;
    const char* message; // part of libjpeg's text
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DamagedJpeg& c, std::ostream* os) {
    *os << c.name;
}

const DamagedJpeg kDamaged[] = {
    {"empty", [](QByteArray, const JpegLayout&) { return QByteArray(); }, false, "Empty input"},
    {"not a JPEG", [](QByteArray, const JpegLayout&) { return QByteArray("BM6\0\0\0", 6); }, false,
     "Not a JPEG file"},
    {"only the start marker", [](QByteArray jpeg, const JpegLayout&) { return jpeg.left(2); },
     false, "Premature end of JPEG file"},
    {"cut inside the headers",
     [](QByteArray jpeg, const JpegLayout& layout) { return jpeg.left(layout.scanStart / 2); },
     false, "Premature end of JPEG file"},
    {"cut inside the pixels",
     [](QByteArray jpeg, const JpegLayout& layout) {
         return jpeg.left((layout.scanStart + jpeg.size()) / 2);
     },
     true, "Premature end of JPEG file"},
    {"missing only the end marker",
     [](QByteArray jpeg, const JpegLayout&) { return jpeg.left(jpeg.size() - 2); }, true,
     "Premature end of JPEG file"},
    {"12-bit precision claimed",
     [](QByteArray jpeg, const JpegLayout&) {
         // The frame header follows its marker and length: precision is its first byte.
         const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
         jpeg[sof + 4] = 12;
         return jpeg;
     },
     false, "Unsupported JPEG data precision 12"},
    {"an end marker in the middle of the pixels",
     [](QByteArray jpeg, const JpegLayout& layout) {
         const qsizetype middle = (layout.scanStart + jpeg.size()) / 2;
         jpeg[middle] = '\xFF';
         jpeg[middle + 1] = '\xD9';
         return jpeg;
     },
     true, "Corrupt JPEG data"},
    {"scrambled pixels",
     [](QByteArray jpeg, const JpegLayout& layout) {
         for (qsizetype i = layout.scanStart + 40; i < jpeg.size() - 2; i += 7)
             jpeg[i] = static_cast<char>(jpeg[i] ^ 0x5A);
         return jpeg;
     },
     true, "Corrupt JPEG data"},
};

class DamagedJpegTest : public testing::TestWithParam<DamagedJpeg> {};

TEST_P(DamagedJpegTest, FailsWithLibjpegsMessage) {
    const QByteArray good = resource("engraving.jpg");
    const QByteArray bad = GetParam().damage(good, parseJpeg(good));
    const auto expectMessage = [&](const EJPEGError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << "message: " << error.what();
    };
    if (!GetParam().headerIntact) {
        try {
            TJPEGImage picture(bad);
            ADD_FAILURE() << "header accepted";
        } catch (const EJPEGError& error) {
            expectMessage(error);
        }
        return;
    }
    const TJPEGImage picture(bad);
    EXPECT_EQ(picture.Width(), 240);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            (void)picture.image();
            ADD_FAILURE() << "damaged pixels decoded without complaint";
        } catch (const EJPEGError& error) {
            expectMessage(error);
        }
        EXPECT_FALSE(picture.isDecoded());
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DamagedJpegTest, testing::ValuesIn(kDamaged), LabelName());

// --- The glyphs -------------------------------------------------------------------------

constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);

struct GlyphSpec {
    const char* file;
    int size;
    QRgb background;
    std::vector<QRgb> shows; // colours the glyph must have
};

void PrintTo(const GlyphSpec& c, std::ostream* os) {
    *os << c.file;
}

const GlyphSpec kGlyphs[] = {
    {"glyph1.bmp", 18, kSilver, {qRgb(0, 191, 191), qRgb(0, 0, 0)}},
    {"glyph2.bmp", 18, kSilver, {qRgb(0, 191, 191), qRgb(0, 0, 0)}},
    {"glyph3.bmp", 16, kSilver, {qRgb(0, 0, 191), qRgb(128, 128, 128)}},
    {"glyph4.bmp", 18, kWhite, {qRgb(181, 181, 181)}},
    {"glyph5.bmp", 18, kWhite, {qRgb(181, 181, 181)}},
};

class GlyphTest : public testing::TestWithParam<GlyphSpec> {};

TEST_P(GlyphTest, FileIsAnUncompressed16ColourBitmapOfItsSize) {
    const QByteArray bmp = resource(GetParam().file);
    ASSERT_GE(bmp.size(), 14 + 40 + 16 * 4);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bmp, 2), static_cast<std::uint32_t>(bmp.size()));
    const std::uint32_t pixels = le32(bmp, 10);
    EXPECT_EQ(le32(bmp, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(le32(bmp, 18), static_cast<std::uint32_t>(GetParam().size));
    EXPECT_EQ(le32(bmp, 22), static_cast<std::uint32_t>(GetParam().size)) << "bottom-up rows";
    EXPECT_EQ(le16(bmp, 26), 1u);
    EXPECT_EQ(le16(bmp, 28), 4u) << "bits per pixel";
    EXPECT_EQ(le32(bmp, 30), 0u) << "BI_RGB";
    const std::uint32_t colours = le32(bmp, 46);
    EXPECT_TRUE(colours == 0 || colours == 16) << colours;
    EXPECT_EQ(pixels, 14u + 40u + 16u * 4u) << "the 16-entry palette right before the pixels";
    const std::uint32_t stride = (static_cast<std::uint32_t>(GetParam().size) * 4 + 31) / 32 * 4;
    EXPECT_EQ(pixels + stride * static_cast<std::uint32_t>(GetParam().size),
              static_cast<std::uint32_t>(bmp.size()));
}

// Qt's own BMP reader is the reference for what the file holds.
TEST_P(GlyphTest, BottomLeftColourIsItsBackgroundAndIsNeverDrawn) {
    const QByteArray bmp = resource(GetParam().file);
    const QImage file = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(file.size(), QSize(GetParam().size, GetParam().size));
    EXPECT_EQ(file.pixel(0, file.height() - 1), GetParam().background);

    const QImage glyph = loadGlyph(bmp);
    ASSERT_EQ(glyph.size(), file.size());
    QSet<QRgb> drawn;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb wanted = file.pixel(x, y);
            const QRgb got = glyph.pixel(x, y);
            if (wanted == GetParam().background) {
                EXPECT_EQ(qAlpha(got), 0) << x << "," << y;
            } else {
                EXPECT_EQ(got, wanted) << x << "," << y;
                drawn.insert(got);
            }
        }
    EXPECT_FALSE(drawn.contains(GetParam().background));
    for (QRgb colour : GetParam().shows)
        EXPECT_TRUE(drawn.contains(colour)) << std::hex << colour;
}

INSTANTIATE_TEST_SUITE_P(Pictures, GlyphTest, testing::ValuesIn(kGlyphs), [](const auto& info) {
    return std::string("glyph") + std::to_string(info.index + 1);
});

TEST(Glyphs, SecondIsTheFirstLyingDownAndFifthMirrorsTheFourth) {
    const QImage first = loadGlyph(resource("glyph1.bmp"));
    const QImage second = loadGlyph(resource("glyph2.bmp"));
    EXPECT_EQ(second, first.transformed(QTransform().rotate(90)));
    const QImage fourth = loadGlyph(resource("glyph4.bmp"));
    const QImage fifth = loadGlyph(resource("glyph5.bmp"));
    EXPECT_EQ(fifth, fourth.mirrored(true, false));
}

// A shipped file, damaged one way.
struct Malformed {
    const char* name;
    QByteArray (*damage)(QByteArray file);
};

void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

const Malformed kMalformed[] = {
    {"empty", [](QByteArray) { return QByteArray(); }},
    {"not a bitmap", [](QByteArray bmp) { return bmp.replace(0, 2, "GI"); }},
    {"cut in the header", [](QByteArray bmp) { return bmp.left(30); }},
    {"cut in the palette", [](QByteArray bmp) { return bmp.left(14 + 40 + 20); }},
    {"cut in the pixels", [](QByteArray bmp) { return bmp.left(bmp.size() - 5); }},
    {"256 colours",
     [](QByteArray bmp) {
         bmp[28] = 8;
         return bmp;
     }},
    {"run-length compressed",
     [](QByteArray bmp) {
         putLe32(bmp, 30, 2);
         return bmp;
     }},
    {"zero width",
     [](QByteArray bmp) {
         putLe32(bmp, 18, 0);
         return bmp;
     }},
    {"negative width",
     [](QByteArray bmp) {
         putLe32(bmp, 18, 0xFFFFFFEEu);
         return bmp;
     }},
    {"huge height",
     [](QByteArray bmp) {
         putLe32(bmp, 22, 0x40000000u);
         return bmp;
     }},
    {"pixels beyond the end",
     [](QByteArray bmp) {
         putLe32(bmp, 10, 0xFFFFFFF0u);
         return bmp;
     }},
    {"more than 16 palette entries",
     [](QByteArray bmp) {
         putLe32(bmp, 46, 17);
         return bmp;
     }},
    // Glyph 1 uses its first three entries; a two-entry palette leaves one of them undefined.
    {"index outside the palette",
     [](QByteArray bmp) {
         putLe32(bmp, 46, 2);
         return bmp;
     }},
};

class MalformedBmpTest : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedBmpTest, IsRejected) {
    const QByteArray bad = GetParam().damage(resource("glyph1.bmp"));
    EXPECT_THROW(loadGlyph(bad), EBitmapError);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MalformedBmpTest, testing::ValuesIn(kMalformed), LabelName());

// --- The icon -----------------------------------------------------------------------------

// The icon's one image: an info header, 256 palette entries, 64 rows of colour indexes and 64
// rows of mask bits, both stored bottom-up.
constexpr std::uint32_t kIconImageBytes = 40 + 256 * 4 + 64 * 64 + 64 * 8;
constexpr qsizetype kIconImageAt = 6 + 16;

// The icon's pixels read straight from its bytes, in the layout the first test below checks.
class IconBytes {
public:
    explicit IconBytes(const QByteArray& ico) : ico_(ico) {}

    bool transparent(int x, int y) const {
        return (u8(ico_, kMask + (63 - y) * 8 + x / 8) >> (7 - x % 8) & 1) != 0;
    }
    QRgb colour(int x, int y) const {
        const qsizetype entry = kPalette + 4 * u8(ico_, kColours + (63 - y) * 64 + x);
        return qRgb(static_cast<int>(u8(ico_, entry + 2)), static_cast<int>(u8(ico_, entry + 1)),
                    static_cast<int>(u8(ico_, entry)));
    }

private:
    static constexpr qsizetype kPalette = kIconImageAt + 40;
    static constexpr qsizetype kColours = kPalette + 256 * 4;
    static constexpr qsizetype kMask = kColours + 64 * 64;

    const QByteArray& ico_;
};

TEST(MainIcon, IsOne64By64ImageOf256ColoursWithAMaskOverAnOrangeStar) {
    const QByteArray ico = resource("mainicon.ico");
    ASSERT_GE(ico.size(), 6 + 16);
    EXPECT_EQ(le16(ico, 0), 0u);
    EXPECT_EQ(le16(ico, 2), 1u) << "icon";
    ASSERT_EQ(le16(ico, 4), 1u) << "one image";
    EXPECT_EQ(u8(ico, 6), 64u);
    EXPECT_EQ(u8(ico, 7), 64u);
    EXPECT_EQ(u8(ico, 8), 0u) << "256 colours";
    EXPECT_EQ(le16(ico, 12), 8u);
    ASSERT_EQ(le32(ico, 14), kIconImageBytes);
    const std::uint32_t offset = le32(ico, 18);
    ASSERT_EQ(offset, static_cast<std::uint32_t>(kIconImageAt));
    ASSERT_EQ(offset + kIconImageBytes, static_cast<std::uint32_t>(ico.size()));

    EXPECT_EQ(le32(ico, offset), 40u);
    EXPECT_EQ(le32(ico, offset + 4), 64u);
    EXPECT_EQ(le32(ico, offset + 8), 128u) << "image and mask";
    EXPECT_EQ(le16(ico, offset + 14), 8u);
    EXPECT_EQ(le32(ico, offset + 16), 0u);

    const IconBytes pixels(ico);
    const auto transparent = [&](int x, int y) { return pixels.transparent(x, y); };
    const auto colour = [&](int x, int y) { return pixels.colour(x, y); };
    EXPECT_TRUE(transparent(0, 0) && transparent(63, 0) && transparent(0, 63) &&
                transparent(63, 63));
    EXPECT_FALSE(transparent(32, 32));
    int opaque = 0, orange = 0;
    QSet<QRgb> shades;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (transparent(x, y))
                continue;
            ++opaque;
            const QRgb c = colour(x, y);
            shades.insert(c);
            orange += qRed(c) > qGreen(c) && qGreen(c) > qBlue(c);
        }
    EXPECT_GT(opaque, 64 * 64 / 5);
    EXPECT_LT(opaque, 64 * 64 * 4 / 5);
    EXPECT_EQ(orange, opaque) << "oranges and browns only";
    EXPECT_GE(shades.size(), 8) << "shaded";
}

// --- Reading it ---------------------------------------------------------------------------

TEST(LoadIcon, MaskedPixelsAreTransparentAndTheOthersOpaqueInTheirPaletteColour) {
    const QByteArray ico = resource("mainicon.ico");
    ASSERT_EQ(ico.size(), kIconImageAt + kIconImageBytes);
    const IconBytes file(ico);
    const QImage icon = loadIcon(ico);
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.format(), QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb got = icon.pixel(x, y);
            if (file.transparent(x, y)) {
                ++transparent;
                EXPECT_EQ(qAlpha(got), 0) << x << "," << y;
            } else {
                EXPECT_EQ(got, file.colour(x, y) | 0xFF000000u) << x << "," << y;
            }
        }
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, 64 * 64);
}

// Qt's own icon reader, an independent decoding of the same file.
TEST(LoadIcon, AgreesWithQtsIconReader) {
    const QByteArray ico = resource("mainicon.ico");
    const QImage qt = QImage::fromData(ico, "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(qt.size(), QSize(64, 64));
    const QImage icon = loadIcon(ico);
    ASSERT_EQ(icon.size(), qt.size());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb want = qt.pixel(x, y);
            const QRgb got = icon.pixel(x, y);
            EXPECT_EQ(qAlpha(got), qAlpha(want)) << x << "," << y;
            if (qAlpha(want) != 0) {
                EXPECT_EQ(got, want) << x << "," << y;
            }
        }
}

// Icon files put together from images: the shipped icon's and glyph 1's, and a stand-in for an
// image that must not be read.
struct IconImage {
    int side;
    QByteArray data;
};

QByteArray makeIcon(const std::vector<IconImage>& images) {
    const auto count = static_cast<qsizetype>(images.size());
    QByteArray ico(6 + 16 * count, '\0');
    putLe16(ico, 2, 1);
    putLe16(ico, 4, static_cast<unsigned>(count));
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const IconImage& image = images[static_cast<std::size_t>(i)];
        ico[entry] = ico[entry + 1] = static_cast<char>(image.side % 256); // 256 is written 0
        putLe16(ico, entry + 4, 1);
        putLe32(ico, entry + 8, static_cast<std::uint32_t>(image.data.size()));
        putLe32(ico, entry + 12, static_cast<std::uint32_t>(ico.size()));
        ico.append(image.data);
    }
    return ico;
}

IconImage shippedIconImage() {
    return {64, resource("mainicon.ico").mid(kIconImageAt)};
}

// Glyph 1 (18 x 18, 16 colours) as an icon image: its info header with the height counting the
// mask rows too, its palette and pixels, and a mask that hides its background colour.
IconImage glyphIconImage() {
    const QByteArray bmp = resource("glyph1.bmp");
    QByteArray image = bmp.mid(14);
    putLe32(image, 8, 2 * 18);
    const QImage file = QImage::fromData(bmp, "BMP");
    const QRgb background = file.pixel(0, 17);
    for (int y = 17; y >= 0; --y) {
        QByteArray row(4, '\0'); // 18 bits, padded to four bytes
        for (int x = 0; x < 18; ++x)
            if (file.pixel(x, y) == background)
                row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> x % 8);
        image.append(row);
    }
    return {18, image};
}

IconImage unreadableImage(int side) {
    return {side, QByteArray("\x89PNG\r\n\x1a\n", 8)};
}

TEST(LoadIcon, ReadsA16ColourImageLikeTheGlyphLoader) {
    EXPECT_EQ(loadIcon(makeIcon({glyphIconImage()})), loadGlyph(resource("glyph1.bmp")));
}

TEST(LoadIcon, TakesThe64By64ImageOrElseTheLargest) {
    const QImage shipped = loadIcon(makeIcon({shippedIconImage()}));
    const QImage glyph = loadIcon(makeIcon({glyphIconImage()}));
    EXPECT_EQ(loadIcon(makeIcon({unreadableImage(256), shippedIconImage(), glyphIconImage()})),
              shipped);
    EXPECT_EQ(loadIcon(makeIcon({glyphIconImage(), unreadableImage(128), shippedIconImage()})),
              shipped);
    EXPECT_EQ(loadIcon(makeIcon({unreadableImage(16), glyphIconImage(), unreadableImage(2)})),
              glyph);
}

// Damage to the shipped icon. Where an image is cut short, its directory entry is shortened
// with it, so that the image's own parts are what runs out.
QByteArray cutImage(QByteArray ico, qsizetype length) {
    putLe32(ico, 14, static_cast<std::uint32_t>(length));
    return ico.left(kIconImageAt + length);
}

const Malformed kMalformedIcons[] = {
    {"empty", [](QByteArray) { return QByteArray(); }},
    {"a cursor",
     [](QByteArray ico) {
         putLe16(ico, 2, 2);
         return ico;
     }},
    {"no image",
     [](QByteArray ico) {
         putLe16(ico, 4, 0);
         return ico;
     }},
    {"cut in the directory", [](QByteArray ico) { return ico.left(6 + 10); }},
    {"image beyond the end",
     [](QByteArray ico) {
         putLe32(ico, 18, 0xFFFFFFF0u);
         return ico;
     }},
    {"image longer than the file",
     [](QByteArray ico) {
         putLe32(ico, 14, kIconImageBytes + 1);
         return ico;
     }},
    {"PNG-compressed image",
     [](QByteArray ico) { return ico.replace(kIconImageAt, 8, "\x89PNG\r\n\x1a\n"); }},
    {"directory size differs from the image's",
     [](QByteArray ico) {
         ico[6] = ico[7] = 32;
         return ico;
     }},
    {"height without the mask rows",
     [](QByteArray ico) {
         putLe32(ico, kIconImageAt + 8, 64);
         return ico;
     }},
    {"32 bits per pixel",
     [](QByteArray ico) {
         putLe16(ico, kIconImageAt + 14, 32);
         return ico;
     }},
    {"run-length compressed",
     [](QByteArray ico) {
         putLe32(ico, kIconImageAt + 16, 1);
         return ico;
     }},
    {"more than 256 palette entries",
     [](QByteArray ico) {
         putLe32(ico, kIconImageAt + 32, 257);
         return ico;
     }},
    {"cut in the info header", [](QByteArray ico) { return cutImage(ico, 20); }},
    {"cut in the palette", [](QByteArray ico) { return cutImage(ico, 40 + 500); }},
    {"cut in the colours", [](QByteArray ico) { return cutImage(ico, 40 + 1024 + 2000); }},
    {"cut in the mask", [](QByteArray ico) { return cutImage(ico, kIconImageBytes - 1); }},
    // A one-entry palette, the pixels left as they were: the star's colours are not in it.
    {"index outside the palette",
     [](QByteArray ico) {
         putLe32(ico, kIconImageAt + 32, 1);
         ico.remove(kIconImageAt + 40 + 4, 255 * 4);
         putLe32(ico, 14, kIconImageBytes - 255 * 4);
         return ico;
     }},
};

class MalformedIcoTest : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedIcoTest, IsRejected) {
    const QByteArray bad = GetParam().damage(resource("mainicon.ico"));
    EXPECT_THROW(loadIcon(bad), EBitmapError);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MalformedIcoTest, testing::ValuesIn(kMalformedIcons),
                         LabelName());

TEST(MainIcon, DesktopPngIs64By64WithAlpha) {
    const QImage png(QStringLiteral(MQ_RESOURCE_DIR "/magisches-quadrat.png"));
    ASSERT_EQ(png.size(), QSize(64, 64));
    ASSERT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(png.pixel(32, 32)), 255);
}

} // namespace
