// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backingstore.h"

#include "sidethread.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

std::jthread faultInBackingStore(QWidget& window) {
#ifdef MADV_POPULATE_WRITE
    // Where Qt keeps the store as one image in the program's memory for the window's life. A
    // Wayland window's buffers come and go with the compositor.
    const QString platform = QGuiApplication::platformName();
    QBackingStore* store = window.backingStore();
    if (store == nullptr || (platform != u"xcb" && platform != u"offscreen"))
        return {};
    // Qt makes it at the same size for the first paint, and keeps it then.
    store->resize(window.size());
    // The store's image is only to be asked for while a paint is open; none paints here.
    store->beginPaint(QRegion());
    const QPaintDevice* device = store->paintDevice();
    const QImage* image = device != nullptr && device->devType() == QInternal::Image
                              ? static_cast<const QImage*>(device)
                              : nullptr;
    const uchar* bits = image != nullptr ? image->constBits() : nullptr;
    const qsizetype bytes = image != nullptr ? image->sizeInBytes() : 0;
    store->endPaint();
    if (bits == nullptr || bytes <= 0)
        return {};
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(bits);
    const std::uintptr_t begin = first / page * page;
    const std::uintptr_t end =
        (first + static_cast<std::uintptr_t>(bytes) + page - 1) / page * page;
    return sideThread([begin, end, page] {
        // In steps of 64 KB from the end; the first refusal (an older kernel, or the store made
        // anew and its memory gone) ends it.
        const std::uintptr_t step = 16 * page;
        for (std::uintptr_t top = end; top > begin;) {
            const std::uintptr_t from = top - begin > step ? top - step : begin;
            if (madvise(reinterpret_cast<void*>(from), top - from, MADV_POPULATE_WRITE) != 0)
                break;
            top = from;
        }
    });
#else
    (void)window;
    return {};
#endif
}
