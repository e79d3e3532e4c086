// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform.h"

#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb) && defined(MQ_X11_FRAME)
#include "x11frame.h"
#endif

#include <algorithm>

TForm::TForm() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setPalette(designedPalette());
#if QT_CONFIG(xcb) && defined(MQ_X11_FRAME)
    // Qt keeps a frame that it reads only after some of the window's events, and a window
    // manager that frames the window without _NET_FRAME_EXTENTS and configures it no more
    // afterwards (weston's) leaves it with no frame or the real one, as it happens. The form
    // follows the frame itself. Asked for now, the atoms it needs are known by the first show.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr &&
        x11->connection() != nullptr)
        x11Frame_ = std::make_unique<X11FrameWatcher>(x11->connection(), [this] {
            // Told from inside Qt's handling of an X event: the form follows once it is done.
            QMetaObject::invokeMethod(this, &TForm::followFrame, Qt::QueuedConnection);
        });
#endif
}

TForm::~TForm() = default;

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
    return outerSize().height();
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
#if QT_CONFIG(xcb) && defined(MQ_X11_FRAME)
        if (x11Frame_)
            x11Frame_->watch(static_cast<xcb_window_t>(windowHandle()->winId()));
#endif
        knownOuterSize_ = outerSize();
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
    // Sizes in logical pixels, like the client's.
#if QT_CONFIG(xcb) && defined(MQ_X11_FRAME)
    if (x11Frame_) {
        const QSizeF extent = QSizeF(x11Frame_->extent()) / devicePixelRatioF();
        return size() + QSize(qRound(extent.width()), qRound(extent.height()));
    }
#endif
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
        window->setFramePosition(
            placedPosition(screen->geometry(), screen->availableGeometry(), outer));
}

void TForm::followFrame() {
    if (!isVisible())
        return;
    const QSize outer = outerSize();
    if (centreWithFrame_ && outer != size())
        centreOnScreen();
    if (outer != knownOuterSize_) {
        knownOuterSize_ = outer;
        fireEvent(OnFrameChange, this);
    }
}
