// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backingstore.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

// How many of the pages under the image are in memory, and how many there are.
struct Residence {
    std::size_t resident = 0;
    std::size_t pages = 0;
};

Residence residenceOf(const QImage& image) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image.constBits());
    const std::uintptr_t begin = first / page * page;
    const std::uintptr_t end = (first + image.sizeInBytes() + page - 1) / page * page;
    std::vector<unsigned char> flags((end - begin) / page);
    Residence residence{0, flags.size()};
    if (mincore(reinterpret_cast<void*>(begin), end - begin, flags.data()) != 0)
        return residence;
    for (unsigned char flag : flags)
        residence.resident += flag & 1;
    return residence;
}

// The store's image, asked for while a paint is open, as Qt wants it.
const QImage* storeImage(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (store == nullptr)
        return nullptr;
    store->beginPaint(QRegion());
    const QPaintDevice* device = store->paintDevice();
    store->endPaint();
    return device != nullptr && device->devType() == QInternal::Image
               ? static_cast<const QImage*>(device)
               : nullptr;
}

TEST(BackingStore, TheShownWindowsStoreIsMadeAndAllItsPagesFaultedIn) {
    QWidget window;
    window.setFixedSize(1008, 695);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::darkCyan));
    window.show();

    std::jthread faulter = faultInBackingStore(window);
    ASSERT_TRUE(faulter.joinable());
    const QImage* image = storeImage(window);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(window.backingStore()->size(), window.size());
    faulter.join();
    const Residence residence = residenceOf(*image);
    ASSERT_GT(residence.pages, 0u);
    EXPECT_EQ(residence.resident, residence.pages);

    // Qt paints into the same store at the first paint, and the picture is whole.
    const QImage painted = window.grab().toImage();
    EXPECT_EQ(storeImage(window), image);
    EXPECT_EQ(painted.pixelColor(0, 0), QColor(Qt::darkCyan));
    EXPECT_EQ(painted.pixelColor(painted.width() - 1, painted.height() - 1), QColor(Qt::darkCyan));
}

TEST(BackingStore, AWindowNeverShownHasNoneAndGetsNoThread) {
    QWidget window;
    window.resize(40, 30);
    EXPECT_FALSE(faultInBackingStore(window).joinable());
}

} // namespace
