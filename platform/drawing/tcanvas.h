// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <optional>

// A colour of the program, $00BBGGRR with red in the low byte, as Qt's colour.
inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

// Logical pixels on an image of device pixels. Each logical edge has one device position, and a
// logical pixel and a pen each have one device width wherever they stand, so equal lines come
// out equally wide at any ratio. At ratio 1 device pixels are logical pixels.
class DevicePixels {
public:
    explicit DevicePixels(qreal ratio = 1.0);

    qreal ratio() const { return ratio_; }
    // The device pixel where logical pixel x begins.
    int at(int x) const;
    // The device pixel after logical pixel x: all of it is covered.
    int after(int x) const { return at(x) + pixel_; }
    // The same on a surface that ends before device pixel `end`: a pixel of the surface ends
    // there at the latest. Where a ratio's device pixels do not fall evenly, as at 1.25 and
    // 1.5, a whole device width from where the last pixel begins would reach past the end and
    // cut an outline along it. A pixel past the surface is placed as ever, so a figure larger
    // than the surface is cut off at its edge.
    int after(int x, int end) const;
    // The device width of a pen of that many logical pixels, never less than a logical pixel.
    int pen(int width) const;
    // The device length of a side of that many logical pixels, the last one covered whole.
    int side(int length) const;

    bool operator==(const DevicePixels& other) const { return ratio_ == other.ratio_; }

private:
    qreal ratio_;
    int pixel_;
};

// What a canvas copies onto its target from a bitmap: its finished device pixels. Every bitmap
// of this layer offers them, and the canvas knows bitmaps by this alone, so a bitmap can own a
// canvas without the two knowing each other.
class TRaster {
public:
    virtual ~TRaster() = default;
    // The device pixels, with any drawing on them ended.
    virtual const QImage& finishedImage() = 0;
    virtual const DevicePixels& devicePixels() const = 0;
};

// A drawing surface on an image of device pixels that someone else owns, with its own font, pen
// and brush; its coordinates are logical pixels. Rectangles are pixel-exact; text is smoothed by
// the raster engine and scaled by Qt. One painter serves all drawing until finish(), which the
// owner calls before the image is copied, replaced or released. A paint box can derive from it
// and repaint itself after Draw.
class TCanvas : public view::Canvas {
public:
    explicit TCanvas(QImage& target, qreal devicePixelRatio = 1.0);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas() override;

    void setFontName(const std::string& name) override;
    // At 96 pixels per inch: 40 points are 53 logical pixels.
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
    // With a solid brush the text's cell is filled with the brush colour first.
    void TextOut(int x, int y, const std::string& text) override;
    // Accepts a bitmap of this layer, a TRaster; any other bitmap is an error. A bitmap that
    // covers the whole target in its format and ratio is shared rather than copied, with the same
    // pixels and copy semantics.
    void Draw(int x, int y, view::Bitmap& bitmap) override;

    const QFont& font() const { return font_; }
    const DevicePixels& devicePixels() const { return scale_; }
    // For an image drawn anew at another ratio; ends the drawing first.
    void setDevicePixelRatio(qreal ratio);
    // For a target that holds pixels only from a drawing until they are shown, such as a paint
    // box's picture: the device size it has while it is empty. Drawing on it then makes it,
    // clear, at that size, and a whole bitmap of that size is taken over as it is. A target of
    // another size is let go.
    void setDeviceSize(const QSize& size);
    // Ends the painter, if one is drawing; the next drawing begins a new one.
    void finish();

private:
    // In device pixels, or scaled to logical ones for text.
    enum class Units { Device, Logical };
    // The target's device size, made or not.
    QSize size() const;
    // Whether there is a target to draw on; an empty one of a set size is made now.
    bool makeTarget();
    QPainter& painter(Units units);
    const QFontMetrics& metrics();
    void fontChanged();
    // A text shaped for the current font, with its width and glyphs.
    struct ShapedText {
        std::string text;
        int width = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    const ShapedText& shaped(const std::string& text);

    QImage& target_;
    QSize emptySize_;
    DevicePixels scale_;
    QFont font_;
    std::optional<QFontMetrics> metrics_;
    std::optional<QPainter> painter_;
    // The text last measured or drawn: a drawing measures a text before it draws it, and
    // shaping it once serves both. Kept until the font changes or the drawing ends.
    std::optional<ShapedText> shaped_;
    Units units_ = Units::Device;
    // Whether the painter has the font and its colour: setting a font costs a font lookup.
    bool painterHasFont_ = false;
    QColor fontColor_{Qt::black};
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    view::BrushStyle brushStyle_ = view::BrushStyle::bsSolid;
    QColor brushColor_{Qt::white};
};
