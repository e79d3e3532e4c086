// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tbitmap.h"

#include <string>

namespace {

// The raster engine paints on nothing wider or higher than this.
constexpr int MaxSide = 32767;

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

TBitmap::TBitmap(int width, int height) : width_(width), height_(height) {
    allocate();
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
        canvas_ = std::make_unique<TCanvas>(image_);
    return *canvas_;
}

void TBitmap::allocate() {
    // The canvas refers to image_ itself, so it follows the new size.
    image_ = QImage();
    if (width_ <= 0 || height_ <= 0)
        return;
    if (width_ > MaxSide || height_ > MaxSide)
        throw EBitmapError("Eine Bitmap von " + sizeText(width_, height_) +
                           " Pixeln ist zu groß zum Zeichnen.");
    image_ = QImage(width_, height_, QImage::Format_ARGB32_Premultiplied);
    if (image_.isNull())
        throw EBitmapError("Kein Speicher für eine Bitmap von " + sizeText(width_, height_) +
                           " Pixeln.");
    image_.fill(Qt::white);
}
