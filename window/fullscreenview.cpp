// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fullscreenview.h"

#include "squareview.h"
#include "tcontrol.h"

#include <QGuiApplication>
#include <QList>

#include <algorithm>

namespace {

// The main window's client height, for which the window's own text size is made.
constexpr int WindowBoxHeight = 695;

} // namespace

FullScreenView::FullScreenView(QWidget* owner) : QWidget(owner, Qt::Window) {
    setBackgroundColor(*this, clWhite);
    box_ = new TPaintBox(this);
    // The only control of its window: it has the focus whenever the view is active.
    box_->setFocusPolicy(Qt::StrongFocus);
}

void FullScreenView::showOn(QScreen* screen) {
    if (screen == nullptr)
        return;
    // A window shown full screen stays on its screen: it is made normal first, placed on the
    // other screen, and made full screen there.
    if (isVisible() && this->screen() != screen)
        showNormal();
    setScreen(screen);
    setGeometry(screen->geometry());
    showFullScreen();
}

QScreen* FullScreenView::otherScreen() const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return nullptr;
    const qsizetype own = std::max<qsizetype>(0, screens.indexOf(screen()));
    return screens[(own + 1) % screens.size()];
}

int FullScreenView::drawingHeight() const {
    // The cell size is the outer height × 148 / 800; a cell of 3/16 of the box's height puts the
    // grid at three quarters of it.
    return box_->height() * 3 * 800 / (16 * 148);
}

int FullScreenView::textSize() const {
    return std::max(view::OverlayFontSize,
                    3 * view::OverlayFontSize * box_->height() / (2 * WindowBoxHeight));
}

void FullScreenView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    box_->setGeometry(rect());
}
