// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"

#include <memory>
#include <string>

// What the square's drawing needs of a drawing surface, and nothing more. The platform layer
// implements it over Qt; the tests implement it with a double that records every call.
namespace view {

enum class PixelFormat { pf32bit };
enum class BrushStyle { bsSolid, bsClear };

// A set of font styles, combined with |.
enum FontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1 };
using FontStyles = unsigned;

class Bitmap;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFontName(const std::string& name) = 0;
    // In points; the surface turns it into a character height for its pixels per inch.
    virtual void setFontSize(int points) = 0;
    virtual void setFontStyle(FontStyles style) = 0;
    virtual void setFontColor(Color color) = 0;
    virtual void setPenWidth(int width) = 0;
    // The colour of later rectangle outlines; black until set.
    virtual void setPenColor(Color color) = 0;
    // bsClear also sets the brush colour to white.
    virtual void setBrushStyle(BrushStyle style) = 0;
    // A clear brush becomes solid.
    virtual void setBrushColor(Color color) = 0;

    // Covers x from x1 to x2 - 1 and y from y1 to y2 - 1: outlined with the pen inside that
    // figure, filled with the brush colour only when the brush is solid.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The full character cell, internal leading included.
    virtual int TextHeight(const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    // The character cell's top-left corner at (x, y); nothing behind the text with a clear brush.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Copies the whole bitmap 1:1 with its top-left pixel at (x, y).
    virtual void Draw(int x, int y, Bitmap& bitmap) = 0;
};

class Bitmap {
public:
    // Destroying the bitmap releases it together with its canvas.
    virtual ~Bitmap() = default;

    // Set while the bitmap is still empty.
    virtual void setPixelFormat(PixelFormat format) = 0;
    // Sizing a bitmap that has no canvas yet makes it white in every pixel.
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    virtual Canvas& canvas() = 0;
};

// The paint box the square is drawn into.
class PaintSurface {
public:
    virtual ~PaintSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual std::unique_ptr<Bitmap> createBitmap() = 0;
    virtual Canvas& canvas() = 0;
};

} // namespace view
