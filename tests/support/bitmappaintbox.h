// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface.h"
#include "tbitmap.h"

#include <QImage>

#include <memory>

// A paint box whose screen is an off-screen bitmap, so a test can read what reached it; its
// sizes are logical pixels, its image has the device pixels of its ratio.
class BitmapPaintBox : public view::PaintSurface {
public:
    BitmapPaintBox(int width, int height, qreal devicePixelRatio = 1.0)
        : screen_(width, height, devicePixelRatio) {}

    int width() const override { return screen_.width(); }
    int height() const override { return screen_.height(); }
    std::unique_ptr<view::Bitmap> createBitmap() override {
        return std::make_unique<TBitmap>(screen_.devicePixels().ratio());
    }
    view::Canvas& canvas() override { return screen_.canvas(); }

    const QImage& image() const { return screen_.image(); }
    // Without alpha, as a grab of the screen gives it.
    QImage opaqueImage() const { return screen_.image().convertToFormat(QImage::Format_RGB32); }

private:
    TBitmap screen_;
};
