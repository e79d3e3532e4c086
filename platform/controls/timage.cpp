// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timage.h"

#include "handlers.h"

#include <QPainter>

#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToPicture();
}

void TImage::setPicture(TJPEGImage picture) {
    picture_ = std::move(picture);
    fitToPicture();
    update();
}

void TImage::fitToPicture() {
    if (autoSize_ && picture_)
        resize(picture_->Width(), picture_->Height());
}

void TImage::paintEvent(QPaintEvent*) {
    if (!picture_)
        return;
    QPainter painter(this);
    // On a screen of more device pixels, a photograph enlarged looks best smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != 1.0);
    // A damaged picture ends this paint with an error box, like a failing handler.
    runGuarded([&] { painter.drawImage(0, 0, picture_->image()); });
}
