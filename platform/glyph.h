#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>

// A glyph's bytes that are not a 16-colour bitmap this program can read.
class EGlyphError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a speed button's glyph: an uncompressed 16-colour (4 bits per pixel) Windows bitmap.
// The colour of its bottom-left pixel is the background: every pixel of that colour comes out
// fully transparent, every other pixel opaque. Throws EGlyphError for anything malformed.
QImage loadGlyph(const QByteArray& bmp);
