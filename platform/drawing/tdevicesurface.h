// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <memory>
#include <optional>

// Drawing the square for a picture or a page: on any device a painter draws on, an image of a
// chosen size, an SVG or PDF file or a printer. Coordinates are logical pixels, which the
// painter's transform maps to the device, so one drawing fits any size. On a vector device the
// figures stay figures: a rectangle is a filled rectangle with a stroked outline, a text is text.

// A canvas that draws through a painter that someone else begun and holds. It sets the painter's
// pen, brush and font as each figure needs them and leaves its transform alone.
class TPainterCanvas : public view::Canvas {
public:
    explicit TPainterCanvas(QPainter& painter);

    void setFontName(const std::string& name) override;
    // At 96 pixels per inch, as on the screen: 40 points are 53 logical pixels.
    void setFontSize(int points) override;
    void setFontStyle(view::FontStyles style) override;
    void setFontColor(Color color) override;
    void setPenWidth(int width) override;
    void setPenColor(Color color) override;
    void setBrushStyle(view::BrushStyle style) override;
    void setBrushColor(Color color) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    int TextHeight(const std::string& text) override;
    int TextWidth(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;
    // Accepts only a bitmap of a TDeviceSurface on this canvas, which has drawn on the device
    // already, so there is nothing left to copy; any other bitmap is an error.
    void Draw(int x, int y, view::Bitmap& bitmap) override;

private:
    const QFontMetrics& metrics();

    QPainter& painter_;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    QColor fontColor_{Qt::black};
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    view::BrushStyle brushStyle_ = view::BrushStyle::bsSolid;
    QColor brushColor_{Qt::white};
};

// The paint box of a picture or a page: `width` x `height` logical pixels from the painter's
// origin. paintSquare draws the whole square into a bitmap and then copies it onto the paint box;
// here the bitmap draws straight onto the device instead, white where it is sized, and the copy
// is a step with nothing to do. So the device gets the figures themselves rather than pixels,
// and the drawing is the same as on the screen.
class TDeviceSurface : public view::PaintSurface {
public:
    TDeviceSurface(QPainter& painter, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    std::unique_ptr<view::Bitmap> createBitmap() override;
    TPainterCanvas& canvas() override { return canvas_; }

private:
    QPainter& painter_;
    int width_;
    int height_;
    TPainterCanvas canvas_;
};

// The height of a line of plain text of that many points, as a TPainterCanvas measures it.
int lineHeight(int points);
