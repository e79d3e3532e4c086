// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tpaintbox.h"

#include "tbitmap.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <utility>

// The paint box's canvas: it draws into the picture to be shown and has it shown.
class TPaintBox::BoxCanvas : public TCanvas {
public:
    BoxCanvas(TPaintBox& box, QImage& picture) : TCanvas(picture), box_(box) {}

    void Draw(int x, int y, view::Bitmap& bitmap) override {
        TCanvas::Draw(x, y, bitmap);
        box_.showDrawnPicture();
    }

private:
    TPaintBox& box_;
};

TPaintBox::TPaintBox(QWidget* parent)
    : TAlignedControl(parent), canvas_(std::make_unique<BoxCanvas>(*this, picture_)) {}

TPaintBox::~TPaintBox() = default;

std::unique_ptr<view::Bitmap> TPaintBox::createBitmap() {
    // A fresh bitmap either way; the first one's image was only made ahead.
    if (firstBlankMaker_.joinable()) {
        firstBlankMaker_.join();
        return std::make_unique<TBitmap>(devicePixelRatioF(), std::exchange(firstBlank_, {}));
    }
    return std::make_unique<TBitmap>(devicePixelRatioF());
}

TCanvas& TPaintBox::canvas() {
    return *canvas_;
}

void TPaintBox::showDrawnPicture() {
    if (!inPaintEvent_) {
        showOnly_ = true;
        repaint();
        showOnly_ = false;
    }
    emit pictureDrawn();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    if (!showOnly_) {
        // The window may have moved to a screen of another ratio.
        fitPicture();
        inPaintEvent_ = true;
        fireEvent(OnPaint, this);
        inPaintEvent_ = false;
    }
    canvas_->finish();
    // Nothing drawn, or the drawing failed: the parent's ground shows.
    if (picture_.isNull())
        return;
    {
        // Device pixel for device pixel onto the screen.
        const qreal ratio = canvas_->devicePixels().ratio();
        QPainter painter(this);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture_.size()) / ratio), picture_);
    }
    // The screen has it now, and the next paint draws afresh: between drawings the box holds
    // no picture, so the next bitmap can take the memory this one had.
    picture_ = QImage();
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    TAlignedControl::resizeEvent(event);
    fitPicture();
    if (!std::exchange(firstBlankStarted_, true) && !size().isEmpty()) {
        // Its pages are faulted in there, off the way to the first frame.
        const DevicePixels& scale = canvas_->devicePixels();
        const QSize device(scale.side(width()), scale.side(height()));
        firstBlankMaker_ = std::jthread([this, device] {
            QImage blank(device, QImage::Format_ARGB32_Premultiplied);
            blank.fill(Qt::white);
            firstBlank_ = std::move(blank);
        });
    }
}

void TPaintBox::fitPicture() {
    const DevicePixels scale(devicePixelRatioF());
    if (!(scale == canvas_->devicePixels())) {
        canvas_->setDevicePixelRatio(scale.ratio());
        picture_ = QImage();
    }
    canvas_->setDeviceSize(QSize(scale.side(width()), scale.side(height())));
}
