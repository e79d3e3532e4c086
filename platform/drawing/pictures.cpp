// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <string>

// Decodes picture bytes held in memory with Qt's image reader and cuts a glyph out of its
// background. loadGlyph decodes through readPicture, so bytes that give no picture end in its
// EBitmapError before any pixel is looked at.
QImage readPicture(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Otherwise Qt loads every plugin to ask which can read the format.
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw EBitmapError("Not a readable " + std::string(format) +
                           " picture: " + reader.errorString().toStdString());
    return picture;
}

QImage loadGlyph(const QByteArray& bmp) {
    QImage glyph = readPicture(bmp, "BMP").convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this pixel as well. In a glyph 16 pixels high it is (0,
    // 15).
    const QRgb background = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x)
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return glyph;
}
