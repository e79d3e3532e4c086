// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "largepages.h"

#include <QPixelFormat>

#include <cstdlib>
#include <limits>

#include <sys/mman.h>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

} // namespace

QImage imageOnLargePages(const QSize& size, QImage::Format format) {
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const std::size_t bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    // Lines of whole 32-bit words, as Qt lays out its own images.
    const std::size_t bytesPerLine = (std::size_t(size.width()) * bitsPerPixel + 31) / 32 * 4;
    if (std::size_t(size.height()) >
        std::size_t(std::numeric_limits<qsizetype>::max()) / bytesPerLine)
        return QImage(size, format);
    const std::size_t bytes = bytesPerLine * std::size_t(size.height());
    const std::size_t reserved = (bytes + LargePage - 1) / LargePage * LargePage;
    void* memory = std::aligned_alloc(LargePage, reserved);
    if (memory == nullptr)
        return QImage(size, format);
#ifdef MADV_HUGEPAGE
    // Only advice: a kernel without large pages, or with them turned off, gives small ones.
    madvise(memory, reserved, MADV_HUGEPAGE);
#endif
    QImage image(
        static_cast<uchar*>(memory), size.width(), size.height(), qsizetype(bytesPerLine), format,
        [](void* pixels) { std::free(pixels); }, memory);
    // An image Qt refuses does not free the memory it was given.
    if (image.isNull()) {
        std::free(memory);
        return QImage(size, format);
    }
    return image;
}
