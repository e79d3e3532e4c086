// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmaperror.h"
#include "surface.h"
#include "tcanvas.h"

#include <QImage>

#include <memory>

// An off-screen 32-bit image. Its sizes are logical pixels; its image has the device pixels of
// its device pixel ratio, so what is drawn is as sharp as the screen it is made for. Once both
// of its sizes are set it is white in every pixel; a size that cannot be had throws
// EBitmapError, so a drawing fails instead of silently showing nothing.
class TBitmap : public view::Bitmap, public TRaster {
public:
    explicit TBitmap(qreal devicePixelRatio = 1.0);
    TBitmap(int width, int height, qreal devicePixelRatio = 1.0);
    // The canvas refers to the image member, so a bitmap stays where it was made.
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap() override;

    void setPixelFormat(view::PixelFormat format) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    TCanvas& canvas() override;

    int width() const { return width_; }
    int height() const { return height_; }
    const DevicePixels& devicePixels() const override { return scale_; }
    // The device pixels, as far as they are drawn. A copy taken while the canvas still draws
    // may see later drawing: copy after finish().
    const QImage& image() const { return image_; }
    // Ends the canvas's drawing.
    void finish();
    const QImage& finishedImage() override;

private:
    void allocate();

    DevicePixels scale_;
    int width_ = 0;
    int height_ = 0;
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};
