// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dib.h"

#include <QByteArray>
#include <QImage>

// Reads a speed button's glyph: an uncompressed 16-colour (4 bits per pixel) Windows bitmap.
// The colour of its bottom-left pixel is the background: every pixel of that colour comes out
// fully transparent, every other pixel opaque. Throws EBitmapError for anything malformed.
QImage loadGlyph(const QByteArray& bmp);
