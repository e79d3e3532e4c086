// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform.h"

#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

QPoint centredPosition(const QRect& screen, const QSize& outer) {
    return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
            screen.y() + std::max(0, (screen.height() - outer.height()) / 2)};
}

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using XcbReply = std::unique_ptr<Reply, FreeReply>;

// What the window manager's frame adds to an X window's width and height, in device pixels, as
// the X server has it at this moment. Qt keeps the frame it read after the window's last
// ConfigureNotify, and a window manager that reparents without _NET_FRAME_EXTENTS and sends no
// ConfigureNotify afterwards (weston's) leaves it with either no frame or the real one,
// depending on whether Qt first read it before or after the reparenting.
QSize x11FrameExtent(xcb_connection_t* connection, xcb_window_t window) {
    // The window manager's own account of its frame, where it gives one: left, right, top,
    // bottom.
    static constexpr char ExtentsName[] = "_NET_FRAME_EXTENTS";
    const XcbReply<xcb_intern_atom_reply_t> extentsAtom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(ExtentsName), ExtentsName),
        nullptr));
    if (extentsAtom && extentsAtom->atom != XCB_ATOM_NONE) {
        const XcbReply<xcb_get_property_reply_t> extents(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, extentsAtom->atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (extents && extents->format == 32 &&
            xcb_get_property_value_length(extents.get()) == 16) {
            const auto* sides =
                static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
            return QSize(int(sides[0] + sides[1]), int(sides[2] + sides[3]));
        }
    }
    // Otherwise the frame is the window's ancestor just below the root window, border included.
    xcb_window_t frame = window;
    for (;;) {
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree)
            return {};
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        frame = tree->parent;
    }
    const XcbReply<xcb_get_geometry_reply_t> outer(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    const XcbReply<xcb_get_geometry_reply_t> inner(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!outer || !inner)
        return {};
    return QSize(outer->width + 2 * outer->border_width - inner->width,
                 outer->height + 2 * outer->border_width - inner->height);
}

} // namespace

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
    const QWindow* window = windowHandle();
    QSize frame = window != nullptr ? window->frameGeometry().size() : QSize();
    // On X the frame is read afresh each time; sizes in logical pixels, like the client's.
    const auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr && window != nullptr &&
        window->handle() != nullptr) {
        const QSizeF extent =
            QSizeF(x11FrameExtent(x11->connection(), window->winId())) / window->devicePixelRatio();
        frame = size() + QSize(qRound(extent.width()), qRound(extent.height()));
    }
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
