// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tbitmap.h"

#include <QCoreApplication>

#include <string>

namespace {

// The raster engine paints on nothing wider or higher than this.
constexpr int MaxSide = 32767;

// One of the error texts with the bitmap's size, "640 x 480", in its place, in the user's language.
std::string sizedText(const char* text, int width, int height) {
    return QCoreApplication::translate("errors", text)
        .arg(QStringLiteral("%1 x %2").arg(width).arg(height))
        .toStdString();
}

} // namespace

TBitmap::TBitmap(qreal devicePixelRatio) : scale_(devicePixelRatio) {}

TBitmap::TBitmap(int width, int height, qreal devicePixelRatio)
    : scale_(devicePixelRatio), width_(width), height_(height) {
    allocate();
}

// The canvas's painter ends before the image it paints on.
TBitmap::~TBitmap() {
    finish();
}

void TBitmap::setPixelFormat(view::PixelFormat) {
    // 32 bits per pixel is the only format there is; the image is always premultiplied ARGB,
    // the format of the paint box's picture, so a whole-box Draw needs no conversion.
}

void TBitmap::setWidth(int width) {
    width_ = width;
    allocate();
}

void TBitmap::setHeight(int height) {
    height_ = height;
    allocate();
}

TCanvas& TBitmap::canvas() {
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(image_, scale_.ratio());
    return *canvas_;
}

void TBitmap::finish() {
    if (canvas_)
        canvas_->finish();
}

const QImage& TBitmap::finishedImage() {
    finish();
    return image_;
}

void TBitmap::allocate() {
    // The canvas refers to image_ itself, so it follows the new size.
    finish();
    image_ = QImage();
    if (width_ <= 0 || height_ <= 0)
        return;
    const int deviceWidth = scale_.side(width_);
    const int deviceHeight = scale_.side(height_);
    if (deviceWidth > MaxSide || deviceHeight > MaxSide)
        throw EBitmapError(sizedText(
            QT_TRANSLATE_NOOP("errors", "Eine Bitmap von %1 Pixeln ist zu groß zum Zeichnen."),
            width_, height_));
    image_ = QImage(deviceWidth, deviceHeight, QImage::Format_ARGB32_Premultiplied);
    if (image_.isNull())
        throw EBitmapError(
            sizedText(QT_TRANSLATE_NOOP("errors", "Kein Speicher für eine Bitmap von %1 Pixeln."),
                      width_, height_));
    image_.fill(Qt::white);
}
