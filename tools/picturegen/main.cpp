// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"
#include "writers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

// Draws every picture the program ships and writes it into the resources folder; with a
// second folder, also previews at four times the size on the panel's light grey.
namespace {

// Creates the engraving, the button glyphs and the icon, encodes them and writes them into an
// existing folder given on the command line. With a second folder, generate goes on to build PNG
// contact sheets, decoding the JPEG and the icon file again so that the sheets show what was
// really stored. Failures in the helpers are thrown as exceptions, which main turns into a message
// and exit code 1.
constexpr QRgb kPanel = qRgb(240, 240, 240);
constexpr int kPreviewScale = 4;

void writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    // A short write counts as a failure too, so a full disk does not pass as success.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

QImage enlarged(const QImage& image) {
    // Fast scaling repeats pixels without blending, so each one becomes a sharp 4 by 4 block that
    // can be inspected.
    return image.scaled(image.size() * kPreviewScale, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// Pictures side by side on the panel's colour, each as the program would draw it.
QImage sheet(const std::vector<QImage>& pictures) {
    constexpr int kGap = 8;
    // A gap before the first picture and one after each: glyphs 18, 18, 16, 18 and 18 wide make 88
    // + 6 * 8 = 136. An empty list gives a bare strip.
    int width = kGap, height = 0;
    for (const QImage& picture : pictures) {
        width += picture.width() + kGap;
        height = std::max(height, picture.height());
    }
    QImage out(width, height + 2 * kGap, QImage::Format_RGB32);
    out.fill(kPanel);
    QPainter painter(&out);
    int x = kGap;
    for (const QImage& picture : pictures) {
        // Transparent pixels let the panel colour through. Pictures of different height line up at
        // the top.
        painter.drawImage(x, kGap, picture);
        x += picture.width() + kGap;
    }
    return out;
}

// The glyph with its bottom-left colour taken out, as a speed button shows it.
QImage glyphAsShown(const picturegen::Glyph& glyph) {
    QImage image(glyph.size, glyph.size, QImage::Format_ARGB32);
    // The first pixel of the last row. Every pixel with the same index turns transparent, also
    // inside the shape, so a glyph must not use its background colour for anything else.
    const std::uint8_t background =
        glyph.pixels[static_cast<std::size_t>((glyph.size - 1) * glyph.size)];
    for (int y = 0; y < glyph.size; ++y)
        for (int x = 0; x < glyph.size; ++x) {
            const std::uint8_t index = glyph.pixels[static_cast<std::size_t>(y * glyph.size + x)];
            image.setPixel(
                x, y, index == background ? qRgba(0, 0, 0, 0) : picturegen::kGlyphPalette[index]);
        }
    return image;
}

void generate(const QDir& out, const QDir* previews) {
    // The encoded bytes are kept, because the preview below decodes them and so shows the
    // compression losses.
    const QByteArray jpeg = picturegen::encodeJpeg(picturegen::drawEngraving(), 90);
    writeFile(out, "engraving.jpg", jpeg);

    const auto glyphs = picturegen::drawGlyphs();
    // Files are numbered from 1, so the order drawGlyphs returns decides which glyph gets which
    // name.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        writeFile(out, QString("glyph%1.bmp").arg(i + 1),
                  picturegen::encodeBmp(glyphs[i], picturegen::kGlyphPalette));

    const QImage icon = picturegen::drawMainIcon();
    writeFile(out, "mainicon.ico", picturegen::encodeIco(icon));
    if (!icon.save(out.filePath("magisches-quadrat.png"), "PNG"))
        throw std::runtime_error("cannot write the icon's PNG");

    // Everything up to here belongs to the shipped set; the rest only serves inspection.
    if (previews == nullptr)
        return;
    const auto save = [&](const QImage& image, const QString& name) {
        if (!image.save(previews->filePath(name), "PNG"))
            throw std::runtime_error("cannot write preview " + name.toStdString());
    };
    save(enlarged(sheet({QImage::fromData(jpeg, "JPG")})), "engraving-4x.png");
    std::vector<QImage> shown;
    for (const auto& glyph : glyphs)
        shown.push_back(glyphAsShown(glyph));
    save(enlarged(sheet(shown)), "glyphs-4x.png");
    save(sheet(shown), "glyphs-1x.png");
    // The icon as written, read back: the 256-colour image with its mask, and the PNG.
    QFile ico(out.filePath("mainicon.ico"));
    // Works only after the icon has been written above, since it opens that same file.
    if (!ico.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read back the icon");
    save(enlarged(sheet({QImage::fromData(ico.readAll(), "ICO"), icon})), "mainicon-4x.png");
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen lets the tool run without a display, and a value already set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object is built, because Qt removes the options it recognises
    // from argc and argv.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s RESOURCE_DIR [PREVIEW_DIR]\n", argv[0]);
        return 2;
    }
    try {
        const QDir out(QString::fromLocal8Bit(argv[1]));
        // The resource folder has to exist, so a mistyped path stops the run, whereas the preview
        // folder is created when needed.
        if (!out.exists())
            throw std::runtime_error("no such folder: " + std::string(argv[1]));
        if (argc == 3) {
            QDir previews(QString::fromLocal8Bit(argv[2]));
            previews.mkpath(".");
            generate(out, &previews);
        } else {
            generate(out, nullptr);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picturegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
