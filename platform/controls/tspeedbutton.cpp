// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tspeedbutton.h"

#include <QEvent>
#include <QPainter>

namespace {

// Where the glyph's top-left pixel goes: centred, and 1 pixel right and down while held.
QPoint glyphPosition(const QSize& button, const QSize& glyph, bool down) {
    const int shift = down ? 1 : 0;
    return {(button.width() - glyph.width()) / 2 + shift,
            (button.height() - glyph.height()) / 2 + shift};
}

} // namespace

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Repaints on entering and leaving, for the raised edge.
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { fireEvent(OnClick, this); });
}

bool TSpeedButton::event(QEvent* event) {
    // The button's own shortcut is its only one. Qt would click 100 ms later and drop the
    // presses in between; a key held down or pressed quickly is as many clicks as presses.
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QAbstractButton::event(event);
}

void TSpeedButton::setGlyph(const QImage& glyph) {
    glyph_ = glyph;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    if (down || underMouse()) {
        const QColor topLeft = palette().color(down ? QPalette::Dark : QPalette::Light);
        const QColor bottomRight = palette().color(down ? QPalette::Light : QPalette::Dark);
        const QRect edge = rect();
        painter.fillRect(edge.left(), edge.top(), edge.width(), 1, topLeft);
        painter.fillRect(edge.left(), edge.top(), 1, edge.height(), topLeft);
        painter.fillRect(edge.left(), edge.bottom(), edge.width(), 1, bottomRight);
        painter.fillRect(edge.right(), edge.top(), 1, edge.height(), bottomRight);
    }
    // Enlarged for a screen of more device pixels, a glyph stays sharp: no smoothing.
    if (!glyph_.isNull())
        painter.drawImage(glyphPosition(size(), glyph_.size(), down), glyph_);
}
