// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmaperror.h"
#include "surface.h"
#include "tcanvas.h"

#include <QImage>

#include <memory>

// An off-screen 32-bit image. Once both of its sizes are set it is white in every pixel; a size
// that cannot be had throws EBitmapError, so a drawing fails instead of silently showing nothing.
class TBitmap : public view::Bitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    // The canvas refers to the image member, so a bitmap stays where it was made.
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    void setPixelFormat(view::PixelFormat format) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    TCanvas& canvas() override;

    int width() const { return width_; }
    int height() const { return height_; }
    const QImage& image() const { return image_; }

private:
    void allocate();

    int width_ = 0;
    int height_ = 0;
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};
