// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform.h"

#include "tpaintbox.h"

#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

QPoint centredPosition(const QRect& screen, const QSize& outer) {
    return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
            screen.y() + std::max(0, (screen.height() - outer.height()) / 2)};
}

TForm::TForm() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setPalette(designedPalette());
}

void TForm::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TForm::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::setColor(Color color) {
    setBackgroundColor(*this, color);
}

int TForm::Height() const {
    // The platform window knows the frame as soon as the window manager has reported it.
    reportedHeight_ = outerSize().height();
    return *reportedHeight_;
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring from the taskbar is no show in this sense.
    if (event->spontaneous())
        return;
    fireEvent(OnShow, this);
    if (!shownBefore_) {
        shownBefore_ = true;
        // The window manager's frame shows on the platform window, whose exposures and moves
        // follow each change of it.
        windowHandle()->installEventFilter(this);
        centreOnScreen();
    }
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignChildren(*this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            followFrame();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize TForm::outerSize() const {
    const QWindow* window = windowHandle();
    const QSize frame = window != nullptr ? window->frameGeometry().size() : QSize();
    // Until the platform window has its geometry, the frame may read as empty; it is never
    // smaller than the client area.
    return frame.expandedTo(size());
}

void TForm::centreOnScreen() {
    QWindow* window = windowHandle();
    const QSize outer = outerSize();
    centreWithFrame_ = outer == size();
    // Placed by the frame's corner, so the window manager's own frame size counts.
    if (const QScreen* screen = this->screen())
        window->setFramePosition(centredPosition(screen->geometry(), outer));
}

void TForm::followFrame() {
    if (!isVisible())
        return;
    const QSize outer = outerSize();
    if (centreWithFrame_ && outer != size())
        centreOnScreen();
    // The square's size follows the outer height: draw again when the frame came or changed
    // after the last paint.
    if (reportedHeight_ && *reportedHeight_ != outer.height()) {
        reportedHeight_.reset();
        for (TPaintBox* box : findChildren<TPaintBox*>())
            box->repaint();
    }
}
