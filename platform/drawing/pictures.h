// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmaperror.h"

#include <QByteArray>
#include <QImage>

// Reads a picture in a format that Qt reads itself, such as "BMP" or "PNG", without asking its
// image-format plugins: asking them loads every one. Throws EBitmapError when the bytes are not
// such a picture.
QImage readPicture(const QByteArray& bytes, const char* format);

// Reads a speed button's glyph, a Windows bitmap. The colour of its bottom-left pixel is the
// background: every pixel of that colour comes out fully transparent, every other pixel opaque.
QImage loadGlyph(const QByteArray& bmp);
