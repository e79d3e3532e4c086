// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tpaintbox.h"

#include "tbitmap.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

// The paint box's canvas: it draws into the kept picture and has it shown.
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
    return std::make_unique<TBitmap>();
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
        inPaintEvent_ = true;
        fireEvent(OnPaint, this);
        inPaintEvent_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    TAlignedControl::resizeEvent(event);
    // Until something is drawn, the parent's background shows through.
    QImage resized(event->size(), QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    if (!picture_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, picture_);
    }
    picture_ = resized;
}
