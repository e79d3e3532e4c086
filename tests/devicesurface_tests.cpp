// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing on any paint device: its figures on an image at whole scales, the bitmap that
// draws straight onto the device, and what its canvas refuses.
#include "tbitmap.h"
#include "tdevicesurface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A rectangle from (10, 10) to (30, 20) with a pen 2 wide and a solid fill, at each scale: the
// outline lies inside the figure and is 2 × scale pixels wide, the fill within it, and nothing
// outside the figure.
TEST(DeviceSurface, RectanglesKeepTheScreensConventionAtEveryScale) {
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        QImage image = whiteImage(40 * scale, 30 * scale);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            TDeviceSurface surface(painter, 40, 30);
            TPainterCanvas& canvas = surface.canvas();
            canvas.setPenWidth(2);
            canvas.setBrushColor(0x0000FF);
            canvas.Rectangle(10, 10, 30, 20);
        }
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        const int left = 10 * scale;
        const int top = 10 * scale;
        const int right = 30 * scale - 1;
        const int bottom = 20 * scale - 1;
        const int pen = 2 * scale;
        for (const QPoint outline : {QPoint(left, top), QPoint(right, bottom),
                                     QPoint(left + pen - 1, top + pen), QPoint(right, top + pen)})
            EXPECT_EQ(at(outline.x(), outline.y()), QColor(Qt::black))
                << outline.x() << "," << outline.y();
        EXPECT_EQ(at(left + pen, top + pen), QColor(Qt::red));
        EXPECT_EQ(at(right - pen, bottom - pen), QColor(Qt::red));
        for (const QPoint outside : {QPoint(left - 1, top), QPoint(right + 1, bottom),
                                     QPoint(left, bottom + 1), QPoint(right, top - 1)})
            EXPECT_EQ(at(outside.x(), outside.y()), QColor(Qt::white))
                << outside.x() << "," << outside.y();
    }
}

// The bitmap paintSquare draws into is the device itself: sized, it whitens its area there, its
// canvas is the surface's, and copying it onto the surface changes nothing.
TEST(DeviceSurface, TheBitmapDrawsStraightOntoTheDevice) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        TDeviceSurface surface(painter, 20, 20);
        std::unique_ptr<view::Bitmap> bitmap = surface.createBitmap();
        bitmap->setWidth(10);
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::black)) << "white before both sizes";
        bitmap->setHeight(10);
        EXPECT_EQ(&bitmap->canvas(), &surface.canvas());
        bitmap->canvas().setBrushColor(0x00FF00);
        bitmap->canvas().Rectangle(2, 2, 8, 8);
        surface.canvas().Draw(0, 0, *bitmap);
    }
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(9, 9)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::black)) << "outside the bitmap";
    EXPECT_EQ(QColor(image.pixel(4, 4)), QColor(Qt::green));
}

// A bitmap of another surface or of the screen's layer has pixels this canvas would have to
// copy, which it never does.
TEST(DeviceSurface, DrawRefusesAnyOtherBitmap) {
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    TDeviceSurface surface(painter, 10, 10);
    TDeviceSurface other(painter, 10, 10);
    std::unique_ptr<view::Bitmap> foreign = other.createBitmap();
    TBitmap screen(10, 10);
    EXPECT_THROW(surface.canvas().Draw(0, 0, *foreign), std::invalid_argument);
    EXPECT_THROW(surface.canvas().Draw(0, 0, screen), std::invalid_argument);
}

} // namespace
