// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tpaintbox.h"

#include "tbitmap.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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
}

void TPaintBox::fitPicture() {
    const DevicePixels scale(devicePixelRatioF());
    if (!(scale == canvas_->devicePixels())) {
        canvas_->setDevicePixelRatio(scale.ratio());
        picture_ = QImage();
    }
    canvas_->setDeviceSize(QSize(scale.side(width()), scale.side(height())));
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    TMouseButton button = mbLeft;
    switch (event->button()) {
    case Qt::LeftButton:
        break;
    case Qt::RightButton:
        button = mbRight;
        break;
    case Qt::MiddleButton:
        button = mbMiddle;
        break;
    default:
        TAlignedControl::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (OnMouseDown)
        runGuarded([&] { OnMouseDown(this, button, at.x(), at.y()); });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's default would report the second press as a press; taken here, it goes to no parent.
    event->accept();
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 asks for the context menu as the Menu key does. The X platform makes a context
    // menu event of the Menu key before the key arrives, and the key then goes to the open menu;
    // other platforms leave both keys to the control.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        if (OnContextPopup)
            runGuarded([&] { OnContextPopup(this, -1, -1); });
        return;
    }
    int key = event->key();
    if (OnKeyDown)
        runGuarded([&] { OnKeyDown(this, key); });
    if (key != 0)
        TAlignedControl::keyPressEvent(event);
}

void TPaintBox::focusInEvent(QFocusEvent* event) {
    TAlignedControl::focusInEvent(event);
    fireEvent(OnEnter, this);
}

void TPaintBox::focusOutEvent(QFocusEvent* event) {
    TAlignedControl::focusOutEvent(event);
    fireEvent(OnExit, this);
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* event) {
    if (!OnContextPopup) {
        event->ignore();
        return;
    }
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const int x = byMouse ? event->pos().x() : -1;
    const int y = byMouse ? event->pos().y() : -1;
    runGuarded([&] { OnContextPopup(this, x, y); });
}
