// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

// An image whose pixels start on a 2 MB boundary and are offered to the kernel for its large
// pages. Where it has them, first touching 2 MB of fresh pixels costs one page fault instead of
// 512, which on a virtual machine is milliseconds for a bitmap of the paint box's size. Where it
// has none, or the memory cannot be had that way, the image is an ordinary one. Either way the
// pixels are uninitialised, and the image is null where Qt's own would be.
QImage imageOnLargePages(const QSize& size, QImage::Format format);
