// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures.h"

#include <QByteArray>
#include <QImage>

// The file formats the program reads, written byte by byte.
namespace picturegen {

// Baseline JFIF, 8 bits, YCbCr with both colour-difference components subsampled 2 x 2.
QByteArray encodeJpeg(const QImage& image, int quality);

// Uncompressed 4 bits per pixel with the 16-colour palette, rows bottom-up.
QByteArray encodeBmp(const Glyph& glyph, const GlyphPalette& palette);

// One 256-colour image with its AND mask; pixels with less than half cover are transparent.
QByteArray encodeIco(const QImage& icon);

} // namespace picturegen
