// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tjpegimage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes: either a picture of the size its header gave, or EJPEGError. A crash, a leak, an
// exit or any other exception is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const TJPEGImage picture(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        const QImage& image = picture.image();
        if (image.width() != picture.Width() || image.height() != picture.Height() ||
            image.depth() != 32 || &picture.image() != &image)
            std::abort();
    } catch (const EJPEGError&) {
    }
    return 0;
}
