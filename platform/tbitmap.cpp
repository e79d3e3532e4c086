#include "tbitmap.h"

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
    if (width_ <= 0 || height_ <= 0) {
        image_ = QImage();
        return;
    }
    // The canvas refers to image_ itself, so it follows the new size.
    image_ = QImage(width_, height_, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::white);
}
