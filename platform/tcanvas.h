// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>

// A colour of the program, $00BBGGRR with red in the low byte, as Qt's colour.
inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

// A drawing surface on an image that someone else owns, with its own font, pen and brush.
// Drawing is pixel-exact for rectangles; text is smoothed by the raster engine. A paint box can
// derive from it and repaint itself after Draw.
class TCanvas : public view::Canvas {
public:
    explicit TCanvas(QImage& target);

    void setFontName(const std::string& name) override;
    // The program does no DPI scaling: 96 pixels per inch, so 40 points are 53 pixels.
    void setFontSize(int points) override;
    void setFontStyle(view::FontStyles style) override;
    void setFontColor(Color color) override;
    void setPenWidth(int width) override;
    void setBrushStyle(view::BrushStyle style) override;
    void setBrushColor(Color color) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    int TextHeight(const std::string& text) override;
    int TextWidth(const std::string& text) override;
    // With a solid brush the text's cell is filled with the brush colour first.
    void TextOut(int x, int y, const std::string& text) override;
    // Accepts a TBitmap; any other bitmap is an error. A bitmap that covers the whole target in
    // its format is shared rather than copied, with the same pixels and copy semantics.
    void Draw(int x, int y, view::Bitmap& bitmap) override;

    const QFont& font() const { return font_; }
    QImage& target() { return target_; }

private:
    QFontMetrics metrics() const;

    QImage& target_;
    QFont font_;
    QColor fontColor_{Qt::black};
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    view::BrushStyle brushStyle_ = view::BrushStyle::bsSolid;
    QColor brushColor_{Qt::white};
};
