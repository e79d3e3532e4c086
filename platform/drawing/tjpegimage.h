// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explainederror.h"

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <string>

// A failure reported by libjpeg while reading a JPEG; the detail is libjpeg's own message.
class EJPEGError : public EExplainedError {
public:
    explicit EJPEGError(const std::string& detail)
        : EExplainedError(QT_TRANSLATE_NOOP("errors", "Ein JPEG-Bild kann nicht entpackt werden."),
                          detail) {}
};

// A JPEG picture held as its compressed bytes. Creating it reads only the header, which is all
// an auto-sizing image control needs; the pixels are decompressed on the first paint and kept.
class TJPEGImage {
public:
    // Throws EJPEGError when the header cannot be read.
    explicit TJPEGImage(QByteArray data);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The picture as a 32-bit image, decompressed on the first call and reused afterwards.
    // When the compressed data are damaged or cut short, the first call throws EJPEGError and
    // every later one gives a null image, so that a damaged picture fails once and then shows
    // nothing.
    const QImage& image() const;
    bool isDecoded() const { return !image_.isNull(); }

private:
    QByteArray data_;
    int width_ = 0;
    int height_ = 0;
    mutable QImage image_;
    mutable bool failed_ = false;
};
