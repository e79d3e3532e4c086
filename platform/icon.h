// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dib.h"

#include <QByteArray>
#include <QImage>

// Reads a Windows icon file. Of its images it takes the one of 64 x 64 pixels, or else the
// largest; that one must be an uncompressed palettised bitmap (1, 4 or 8 bits per pixel) with
// its AND mask. Pixels the mask sets come out fully transparent, every other pixel opaque in its
// palette colour. Throws EBitmapError for anything malformed or unsupported, a PNG-compressed
// image among them.
QImage loadIcon(const QByteArray& ico);
