// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorboxes.h"
#include "pictures.h"
#include "timage.h"
#include "tjpegimage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The pictures as the program ships them, read back byte by byte, and the loaders that the
// window uses for them.
namespace {

// A file that can't be opened gives an empty array, just as an empty file does, so a caller that
// reads at fixed offsets must check the size first.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A picture built into the program.
QByteArray resource(const QString& name) {
    // The ":/" prefix sends the lookup to Qt's resource system instead of the disk.
    return readAll(":/pictures/" + name);
}

// A picture as the source tree holds it, built in or not.
QByteArray sourceFile(const QString& name) {
    // The macro must expand to a string literal, because the slash is joined to it at compile
    // time.
    return readAll(QStringLiteral(MQ_RESOURCE_DIR "/") + name);
}

// Goes through unsigned char because plain char may be signed: a stored 0xFF would otherwise widen
// to 0xFFFFFFFF. The caller keeps the offset in range.
unsigned u8(const QByteArray& b, qsizetype at) {
    return static_cast<unsigned char>(b.at(at));
}
// High byte first, the order of JPEG markers and lengths: FF D8 reads as 0xFFD8.
unsigned be16(const QByteArray& b, qsizetype at) {
    return u8(b, at) << 8 | u8(b, at + 1);
}
// Low byte first, the order used in BMP and ICO headers: 28 00 reads as 40.
unsigned le16(const QByteArray& b, qsizetype at) {
    return u8(b, at) | u8(b, at + 1) << 8;
}
// The upper half is made an unsigned 32-bit value before the shift, so a set top bit stays in
// range.
std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return le16(b, at) | static_cast<std::uint32_t>(le16(b, at + 2)) << 16;
}

// --- The engraving's file format ---------------------------------------------------------

struct JpegLayout {
    bool jfif = false;
    // Stays empty when no frame header comes before the scan.
    std::optional<unsigned> frameMarker; // the SOFn marker found
    unsigned precision = 0, width = 0, height = 0;
    // 0x22 means two samples across and two down for the component, 0x11 one each way.
    std::vector<unsigned> sampling; // one byte per component: horizontal << 4 | vertical
    // Stays 0 when no start-of-scan segment is found.
    qsizetype scanStart = 0;        // first byte of entropy-coded data
};

// Walks the header segments from marker to marker and stops at the first scan. Data without the
// FFD8 start marker give the default layout. Only the marker and length are checked against the
// end of the data, so a frame header is expected to be whole.
JpegLayout parseJpeg(const QByteArray& b) {
    JpegLayout layout;
    if (b.size() < 4 || be16(b, 0) != 0xFFD8)
        return layout;
    // The start marker has no length field, so the walk begins right behind it.
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        const unsigned marker = be16(b, at);
        const unsigned length = be16(b, at + 2);
        const qsizetype body = at + 4;
        // The explicit length of 5 keeps the closing zero byte in the comparison; without it the
        // array would end at the zero.
        if (marker == 0xFFE0 && b.mid(body, 5) == QByteArray("JFIF\0", 5))
            layout.jfif = true;
        // The range C0 to CF holds the frame headers, but C4 (Huffman tables), C8 (reserved) and
        // CC (arithmetic conditioning) lie in it without being any.
        if (marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 &&
            marker != 0xFFCC) {
            layout.frameMarker = marker;
            layout.precision = u8(b, body);
            layout.height = be16(b, body + 1);
            layout.width = be16(b, body + 3);
            // Each component takes three bytes: identifier, sampling, quantization table. The
            // sampling byte is the second, so for component 1 it lies at body + 10.
            for (unsigned c = 0; c < u8(b, body + 5); ++c)
                layout.sampling.push_back(u8(b, body + 6 + 3 * c + 1));
        }
        if (marker == 0xFFDA) {
            // The length counts its own two bytes but not the marker's two, hence the extra 2.
            layout.scanStart = at + 2 + length;
            // Entropy-coded data follow without length fields, so stepping on from here would take
            // pixel data for segments.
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
    // Stops the test here if no frame was found, because the next line dereferences the optional.
    ASSERT_TRUE(layout.frameMarker.has_value());
    EXPECT_EQ(*layout.frameMarker, 0xFFC0u) << "SOF0, baseline";
    EXPECT_EQ(layout.precision, 8u);
    EXPECT_EQ(layout.width, 240u);
    EXPECT_EQ(layout.height, 248u);
    // Luminance is sampled 2 by 2 and both chroma components 1 by 1, so chroma has half the width
    // and half the height.
    EXPECT_EQ(layout.sampling, (std::vector<unsigned>{0x22, 0x11, 0x11}));
    EXPECT_GT(layout.scanStart, 0);
    EXPECT_EQ(be16(jpeg, jpeg.size() - 2), 0xFFD9u) << "ends with EOI";
}

// --- Decoding it --------------------------------------------------------------------------

TEST(TJPEGImage, ReadsTheSizeFromTheHeaderWithoutDecompressing) {
    const TJPEGImage picture(resource("engraving.jpg"));
    EXPECT_EQ(picture.Width(), 240);
    EXPECT_EQ(picture.Height(), 248);
    // Asked after both sizes, so a size query that set off decoding would show.
    EXPECT_FALSE(picture.isDecoded());
}

TEST(TJPEGImage, DecodesTheEngravingOnceIntoAGreyPictureWithInkAndPaper) {
    const TJPEGImage picture(resource("engraving.jpg"));
    // Held by reference, not copied, so that its address can be compared with that of the second
    // call below.
    const QImage& first = picture.image();
    ASSERT_TRUE(picture.isDecoded());
    EXPECT_EQ(first.size(), QSize(240, 248));
    EXPECT_EQ(first.depth(), 32);

    int ink = 0, paper = 0, maxChroma = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            // The largest gap between any two channels over the whole picture; pure grey would
            // give 0.
            maxChroma = std::max({maxChroma, std::abs(qRed(p) - qGreen(p)),
                                  std::abs(qGreen(p) - qBlue(p)), std::abs(qRed(p) - qBlue(p))});
            // Each comparison adds 0 or 1. Green values from 90 to 190 count as neither ink nor
            // paper.
            ink += qGreen(p) < 90;
            paper += qGreen(p) > 190;
        }
    EXPECT_LE(maxChroma, 3) << "grey within JPEG noise";
    // 240 * 248 is 59520 pixels, so more than 2976 must be ink and more than 14880 paper.
    EXPECT_GT(ink, 240 * 248 / 20);
    EXPECT_GT(paper, 240 * 248 / 4);

    const QImage& again = picture.image();
    // The address alone would also match if the picture were decoded again into the same object;
    // the cache key would then differ.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "decoded once and reused";
}

// Colours come out in their places, every pixel opaque: the decoder writes Qt's 32-bit pixels
// itself, so a channel order or a filler byte gone wrong would show here.
TEST(TJPEGImage, DecodesColoursIntoOpaqueRgb32) {
    QImage source(64, 32, QImage::Format_RGB32);
    source.fill(qRgb(230, 20, 20));
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            source.setPixel(x, y, qRgb(20, 40, 230));
    // With no array given, the buffer writes to one of its own, which data() returns below.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "JPEG", 95));

    const TJPEGImage picture(buffer.data());
    const QImage& decoded = picture.image();
    ASSERT_EQ(decoded.format(), QImage::Format_RGB32);
    // JPEG is lossy even at quality 95, so each channel may be off by up to 12.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
               std::abs(qBlue(a) - qBlue(b)) <= 12;
    };
    // Both points lie well inside their halves, away from the edge at x = 32 where the compression
    // mixes the two colours.
    const QPoint red(8, 16), blue(56, 16);
    EXPECT_TRUE(near(decoded.pixel(red), source.pixel(red))) << std::hex << decoded.pixel(red);
    EXPECT_TRUE(near(decoded.pixel(blue), source.pixel(blue))) << std::hex << decoded.pixel(blue);
    // Reads the raw scan lines because pixel() fills in an alpha of 255 itself for this format and
    // would hide a wrong filler byte. The cast relies on the 32-bit format asserted above.
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            ASSERT_EQ(qAlpha(reinterpret_cast<const QRgb*>(decoded.constScanLine(y))[x]), 255)
                << x << "," << y;
}

// A case's test name from its label: letters and digits kept, anything else an underscore.
struct LabelName {
    // Works for any case type with a name member. "12-bit precision claimed" becomes
    // "12_bit_precision_claimed". Labels that differ only in punctuation would collide, and
    // GoogleTest needs unique names.
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.name;
        // The cast below is needed because std::isalnum is undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

// Damaged data fail with libjpeg's own message, in the constructor when the header is hit and
// in the first image() when only the pixels are; a failed decode gives no pixels.
struct DamagedJpeg {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture. The picture comes by
    // value, so a case may change its copy freely; the layout is that of the undamaged file.
    QByteArray (*damage)(QByteArray jpeg, const JpegLayout& layout);
    // True when the constructor must succeed and the error is due only in image(); false when the
    // constructor itself must throw.
    bool headerIntact;
    const char* message; // part of libjpeg's text
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DamagedJpeg& c, std::ostream* os) {
    *os << c.name;
}

// Each case names a damage, the stage at which it must be noticed and a piece of the expected
// message. The offsets come from the parsed layout, not from fixed numbers, so the cases follow
// the engraving if it is replaced.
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
         // Halfway between the start of the scan and the end of the file: with a scan at 600 and
         // 10000 bytes the cut falls at 5300, leaving all headers whole.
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
         // Two marker bytes and two length bytes come before the precision, hence the offset 4.
         jpeg[sof + 4] = 12;
         return jpeg;
     },
     false, "Unsupported JPEG data precision 12"},
    {"an end marker in the middle of the pixels",
     [](QByteArray jpeg, const JpegLayout& layout) {
         const qsizetype middle = (layout.scanStart + jpeg.size()) / 2;
         // FF D9 is the end-of-image marker, so the data seem to end while rows are still due.
         jpeg[middle] = '\xFF';
         jpeg[middle + 1] = '\xD9';
         return jpeg;
     },
     true, "Corrupt JPEG data"},
    {"scrambled pixels",
     [](QByteArray jpeg, const JpegLayout& layout) {
         // Leaves the first 40 bytes of the scan and the final end marker alone and changes every
         // seventh byte between. XOR with a nonzero value is sure to alter each byte it touches.
         for (qsizetype i = layout.scanStart + 40; i < jpeg.size() - 2; i += 7)
             jpeg[i] = static_cast<char>(jpeg[i] ^ 0x5A);
         return jpeg;
     },
     true, "Corrupt JPEG data"},
};

class DamagedJpegTest : public testing::TestWithParam<DamagedJpeg> {};

// Damages a copy of the good engraving, then follows one of two paths: the constructor must throw,
// or it must succeed and the first image() must throw. The exceptions are caught by hand because
// the message has to be checked as well as the type.
TEST_P(DamagedJpegTest, FailsWithLibjpegsMessage) {
    const QByteArray good = resource("engraving.jpg");
    const QByteArray bad = GetParam().damage(good, parseJpeg(good));
    // Looks for a part of the text only, so anything around libjpeg's words doesn't matter.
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
        // The constructor threw, so there is no picture whose later behaviour could be checked.
        return;
    }
    const TJPEGImage picture(bad);
    EXPECT_EQ(picture.Width(), 240);
    try {
        (void)picture.image();
        ADD_FAILURE() << "damaged pixels decoded without complaint";
    } catch (const EJPEGError& error) {
        expectMessage(error);
    }
    // Failed once, the picture is not decoded again: every later paint draws nothing.
    for (int attempt = 1; attempt < 4; ++attempt) {
        // Adds the attempt's number to any failure reported inside the loop.
        SCOPED_TRACE(attempt);
        // The error is thrown once only; from then on image() must return a null image instead.
        EXPECT_NO_THROW(EXPECT_TRUE(picture.image().isNull()));
        EXPECT_FALSE(picture.isDecoded());
    }
}

// The labels become the last part of the test names, as in
// Pictures/DamagedJpegTest.FailsWithLibjpegsMessage/empty.
INSTANTIATE_TEST_SUITE_P(Pictures, DamagedJpegTest, testing::ValuesIn(kDamaged), LabelName());

// An image whose picture's body is damaged tells it in one error box, however often it is
// painted, before and after the box has been answered, and then shows its parent's ground.
TEST(TImage, ADamagedBodyFailsOnceAndThenShowsNothing) {
    // A plain white ground makes anything the image draws stand out in the pixel check at the end.
    QWidget ground;
    ground.setAutoFillBackground(true);
    ground.setPalette(QPalette(Qt::white));
    ground.resize(300, 300);
    // The parent widget owns the image and deletes it when ground goes out of scope.
    auto* image = new TImage(&ground);
    image->setAutoSize(true);
    const QByteArray good = resource("engraving.jpg");
    // Half the file still holds the whole header, so the constructor succeeds and the damage first
    // matters when painting.
    image->setPicture(TJPEGImage(good.left(good.size() / 2)));
    ground.show();
    // repaint() does nothing on a widget that isn't visible, so the window must be on screen
    // before the paints are counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ground));

    // repaint() paints at once, whereas several update() calls could be merged into a single
    // paint.
    const auto paintThrice = [&] {
        for (int i = 0; i < 3; ++i)
            image->repaint();
    };
    const std::vector<SeenErrorBox> first = answerErrorBoxes(paintThrice);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].text.startsWith(QStringLiteral("Ein JPEG-Bild")))
        << first[0].text.toStdString();
    // A box is queued by the paint that fails, so handling the events queued by then shows it.
    EXPECT_EQ(answerErrorBoxes(paintThrice, {}, FirstBox::NotAwaited).size(), 0u)
        << "the failure was told again";

    // Grabbing renders the widget once more, together with the parent's ground behind it. The
    // conversion gives pixels that compare directly with qRgb().
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(240, 248));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

// --- The glyphs -------------------------------------------------------------------------

constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);

struct GlyphSpec {
    const char* file;
    // Width and height alike, in pixels.
    int size;
    // The colour of the bottom-left pixel, which loadGlyph() must turn transparent wherever it
    // occurs.
    QRgb background;
    std::vector<QRgb> shows; // colours the glyph must have
};

void PrintTo(const GlyphSpec& c, std::ostream* os) {
    *os << c.file;
}

// Keep the entries in the order of their file numbers: the test names are made from the position
// in this table, not from the file name.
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
    // File header, info header and palette make 118 bytes, so the header reads below stay in
    // range.
    ASSERT_GE(bmp.size(), 14 + 40 + 16 * 4);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bmp, 2), static_cast<std::uint32_t>(bmp.size()));
    const std::uint32_t pixels = le32(bmp, 10);
    EXPECT_EQ(le32(bmp, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(le32(bmp, 18), static_cast<std::uint32_t>(GetParam().size));
    // A positive height means that the bottom row is stored first; top-down bitmaps have a
    // negative one.
    EXPECT_EQ(le32(bmp, 22), static_cast<std::uint32_t>(GetParam().size)) << "bottom-up rows";
    EXPECT_EQ(le16(bmp, 26), 1u);
    EXPECT_EQ(le16(bmp, 28), 4u) << "bits per pixel";
    EXPECT_EQ(le32(bmp, 30), 0u) << "BI_RGB";
    const std::uint32_t colours = le32(bmp, 46);
    // In a 4-bit bitmap, 0 stands for the full 16 colours.
    EXPECT_TRUE(colours == 0 || colours == 16) << colours;
    EXPECT_EQ(pixels, 14u + 40u + 16u * 4u) << "the 16-entry palette right before the pixels";
    // Rows are padded to whole 32-bit words: 18 pixels are 72 bits and take 12 bytes, 16 pixels
    // are 64 bits and take 8. An 18-pixel glyph file is thus 118 + 12 * 18 = 334 bytes.
    const std::uint32_t stride = (static_cast<std::uint32_t>(GetParam().size) * 4 + 31) / 32 * 4;
    EXPECT_EQ(pixels + stride * static_cast<std::uint32_t>(GetParam().size),
              static_cast<std::uint32_t>(bmp.size()));
}

// A glyph's pixels read straight from its bytes, in the layout the test above checks: 4 bits a
// pixel, the leftmost in the high half of a byte, rows bottom-up and padded to four bytes.
QRgb glyphFileColour(const QByteArray& bmp, int size, int x, int y) {
    const qsizetype stride = (size * 4 + 31) / 32 * 4;
    // Row y counts from the top but the file starts at the bottom, hence size - 1 - y. Two pixels
    // share a byte, so x = 5 is the low half of byte 2 in its row.
    const unsigned byte = u8(bmp, le32(bmp, 10) + (size - 1 - y) * stride + x / 2);
    const qsizetype entry = 14 + 40 + 4 * (x % 2 == 0 ? byte >> 4 : byte & 0xF);
    // Palette entries are stored blue, green, red and a filler, so the channels are picked in
    // reverse. The result is always opaque.
    return qRgb(static_cast<int>(u8(bmp, entry + 2)), static_cast<int>(u8(bmp, entry + 1)),
                static_cast<int>(u8(bmp, entry)));
}

TEST_P(GlyphTest, BottomLeftColourIsItsBackgroundAndIsNeverDrawn) {
    const int size = GetParam().size;
    const QByteArray bmp = resource(GetParam().file);
    // The exact size keeps every read of glyphFileColour() in range.
    ASSERT_EQ(bmp.size(), 14 + 40 + 16 * 4 + (size * 4 + 31) / 32 * 4 * size);
    EXPECT_EQ(glyphFileColour(bmp, size, 0, size - 1), GetParam().background);

    const QImage glyph = loadGlyph(bmp);
    ASSERT_EQ(glyph.size(), QSize(size, size));
    QSet<QRgb> drawn;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb wanted = glyphFileColour(bmp, size, x, y);
            const QRgb got = glyph.pixel(x, y);
            if (wanted == GetParam().background) {
                // Only the alpha counts here; the colour left in a transparent pixel doesn't
                // matter.
                EXPECT_EQ(qAlpha(got), 0) << x << "," << y;
            } else {
                // The wanted value has full alpha, so equality also demands that the pixel is
                // opaque.
                EXPECT_EQ(got, wanted) << x << "," << y;
                drawn.insert(got);
            }
        }
    EXPECT_FALSE(drawn.contains(GetParam().background));
    for (QRgb colour : GetParam().shows)
        EXPECT_TRUE(drawn.contains(colour)) << std::hex << colour;
}

// The index starts at 0, so the first entry is called glyph1.
INSTANTIATE_TEST_SUITE_P(Pictures, GlyphTest, testing::ValuesIn(kGlyphs), [](const auto& info) {
    return std::string("glyph") + std::to_string(info.index + 1);
});

TEST(Glyphs, SecondIsTheFirstLyingDownAndFifthMirrorsTheFourth) {
    const QImage first = loadGlyph(resource("glyph1.bmp"));
    const QImage second = loadGlyph(resource("glyph2.bmp"));
    // A positive angle turns clockwise, since y points down. Quarter turns only move pixels, so an
    // exact comparison works.
    EXPECT_EQ(second, first.transformed(QTransform().rotate(90)));
    const QImage fourth = loadGlyph(resource("glyph4.bmp"));
    const QImage fifth = loadGlyph(resource("glyph5.bmp"));
    // The flags ask for left and right to be swapped, but not top and bottom.
    EXPECT_EQ(fifth, fourth.mirrored(true, false));
}

// --- Reading them -------------------------------------------------------------------------

// The image-format plugins mapped into this process.
std::set<std::string> loadedImagePlugins() {
    // Linux lists the process's mapped files here; where the list can't be opened, the result is
    // an empty set.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    // A library is usually mapped in several pieces, each with its own line; the set reduces them
    // to one path.
    std::set<std::string> plugins;
    // The columns before the path contain no slash, so the first slash in a line begins the path.
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins.insert(line.mid(line.indexOf('/')).toStdString());
    return plugins;
}

// Asking Qt's plugins whether they read a format loads every one of them, a few megabytes at
// start-up for pictures that Qt reads itself.
TEST(ReadPicture, ReadsBmpAndPngWithoutLoadingAnImageFormatPlugin) {
    // Plugins that an earlier test in the same process has loaded are in this snapshot too, so
    // only new ones make the comparison fail.
    const std::set<std::string> before = loadedImagePlugins();
    EXPECT_EQ(readPicture(resource("glyph3.bmp"), "BMP").size(), QSize(16, 16));
    EXPECT_EQ(readPicture(resource("magisches-quadrat.png"), "PNG").size(), QSize(64, 64));
    EXPECT_EQ(loadedImagePlugins(), before);
}

TEST(ReadPicture, BytesThatAreNotThePictureAreRefused) {
    const QByteArray bmp = resource("glyph1.bmp");
    // Nothing at all, another format's signature, and a bitmap cut six bytes into its info header.
    for (const QByteArray& bad : {QByteArray(), QByteArray("GIF89a"), bmp.left(20)})
        EXPECT_THROW(loadGlyph(bad), EBitmapError) << bad.size() << " bytes";
    // The bitmap is intact here, but it isn't in the format asked for.
    EXPECT_THROW(readPicture(bmp, "PNG"), EBitmapError);
}

// --- The icon -----------------------------------------------------------------------------

// The icon's one image: an info header, 256 palette entries, 64 rows of colour indexes and 64
// rows of mask bits, both stored bottom-up.
constexpr std::uint32_t kIconImageBytes = 40 + 256 * 4 + 64 * 64 + 64 * 8;
// A 6-byte file header and one 16-byte directory entry put the image at 22. With its 5672 bytes
// the file is 5694 long.
constexpr qsizetype kIconImageAt = 6 + 16;

// The icon's pixels read straight from its bytes, in the layout the first test below checks.
class IconBytes {
public:
    // Keeps a reference, not a copy, so the array must outlive this object. The caller checks the
    // file size beforehand, as the accessors don't.
    explicit IconBytes(const QByteArray& ico) : ico_(ico) {}

    bool transparent(int x, int y) const {
        // A mask row is 8 bytes, leftmost pixel in the top bit, and a set bit means transparent.
        // For x = 10 that is byte 1, shifted right by 5.
        return (u8(ico_, kMask + (63 - y) * 8 + x / 8) >> (7 - x % 8) & 1) != 0;
    }
    QRgb colour(int x, int y) const {
        // One byte a pixel; a row of 64 bytes is already a multiple of four and needs no padding.
        const qsizetype entry = kPalette + 4 * u8(ico_, kColours + (63 - y) * 64 + x);
        return qRgb(static_cast<int>(u8(ico_, entry + 2)), static_cast<int>(u8(ico_, entry + 1)),
                    static_cast<int>(u8(ico_, entry)));
    }

private:
    // The three blocks follow one another: palette at 62, colour indexes at 1086, mask at 5182.
    static constexpr qsizetype kPalette = kIconImageAt + 40;
    static constexpr qsizetype kColours = kPalette + 256 * 4;
    static constexpr qsizetype kMask = kColours + 64 * 64;

    const QByteArray& ico_;
};

TEST(MainIcon, IsOne64By64ImageOf256ColoursWithAMaskOverAnOrangeStar) {
    const QByteArray ico = sourceFile("mainicon.ico");
    ASSERT_GE(ico.size(), 6 + 16);
    EXPECT_EQ(le16(ico, 0), 0u);
    EXPECT_EQ(le16(ico, 2), 1u) << "icon";
    ASSERT_EQ(le16(ico, 4), 1u) << "one image";
    EXPECT_EQ(u8(ico, 6), 64u);
    EXPECT_EQ(u8(ico, 7), 64u);
    // The count has a single byte, which can't hold 256, so 0 stands for it.
    EXPECT_EQ(u8(ico, 8), 0u) << "256 colours";
    EXPECT_EQ(le16(ico, 12), 8u);
    ASSERT_EQ(le32(ico, 14), kIconImageBytes);
    const std::uint32_t offset = le32(ico, 18);
    ASSERT_EQ(offset, static_cast<std::uint32_t>(kIconImageAt));
    // From here on every offset used by IconBytes is known to lie within the file.
    ASSERT_EQ(offset + kIconImageBytes, static_cast<std::uint32_t>(ico.size()));

    EXPECT_EQ(le32(ico, offset), 40u);
    EXPECT_EQ(le32(ico, offset + 4), 64u);
    // The height field counts the 64 colour rows and the 64 mask rows together.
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
            // Red above green above blue, both strictly, so greys, black and white don't count as
            // orange.
            orange += qRed(c) > qGreen(c) && qGreen(c) > qBlue(c);
        }
    // Of 4096 pixels, more than 819 and fewer than 3276 must be opaque: neither a nearly empty
    // icon nor a filled square passes.
    EXPECT_GT(opaque, 64 * 64 / 5);
    EXPECT_LT(opaque, 64 * 64 * 4 / 5);
    EXPECT_EQ(orange, opaque) << "oranges and browns only";
    EXPECT_GE(shades.size(), 8) << "shaded";
}

// The window's icon: the same drawing as the 256-colour icon, with soft edges.
TEST(MainIcon, DesktopPngIsTheIconsPictureWithSoftEdges) {
    const QImage png = readPicture(resource("magisches-quadrat.png"), "PNG");
    ASSERT_EQ(png.size(), QSize(64, 64));
    ASSERT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(resource("magisches-quadrat.png"), sourceFile("magisches-quadrat.png"))
        << "the built-in PNG is the desktop's";

    const QByteArray ico = sourceFile("mainicon.ico");
    // IconBytes reads at fixed offsets, so the size must be right before it is used.
    ASSERT_EQ(ico.size(), kIconImageAt + kIconImageBytes);
    const IconBytes icon(ico);
    int edges = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = png.pixel(x, y);
            // The mask keeps the pixels that are more opaque than not.
            EXPECT_EQ(icon.transparent(x, y), qAlpha(p) < 128) << x << "," << y;
            // Only fully opaque pixels must match the icon's colour exactly. Those with an alpha
            // from 1 to 254 are counted as soft edges, and their colour isn't compared.
            if (qAlpha(p) == 255) {
                EXPECT_EQ(p, icon.colour(x, y) | 0xFF000000u) << x << "," << y;
            } else {
                edges += qAlpha(p) != 0;
            }
        }
    EXPECT_GT(edges, 0) << "soft edges";
}

} // namespace
