// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfit.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef MQ_X11_FRAME
#include "xcbreplies.h"
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

QPoint centredPosition(const QRect& screen, const QSize& outer) {
    return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
            screen.y() + std::max(0, (screen.height() - outer.height()) / 2)};
}

QPoint placedPosition(const QRect& screen, const QRect& available, const QSize& outer) {
    const QPoint onScreen = centredPosition(screen, outer);
    if (available.isEmpty() || available.contains(QRect(onScreen, outer)))
        return onScreen;
    return centredPosition(available, outer);
}

namespace {

// Qt's widgets paint whole only at device pixel ratios of 1 and above: below, they keep the sizes
// of ratio 1 and are cut off at the window's edges.
constexpr int SmallestHundredths = 100;

} // namespace

std::optional<double> shrunkRatio(const QSize& available, double ratio, const QSize& client,
                                  const QSize& frame) {
    if (ratio <= 0 || client.isEmpty() || available.isEmpty())
        return std::nullopt;
    // Qt rounds the device size of the available area to the nearest logical pixel, so the area
    // has at least this many device pixels. The window's device size is taken rounded up.
    const auto room = [ratio](int logical) {
        return static_cast<int>(std::ceil((logical - 0.5) * ratio - 1e-9));
    };
    const int roomWidth = room(available.width()) - frame.width();
    const int roomHeight = room(available.height()) - frame.height();
    const auto fits = [&](double candidate) {
        const auto device = [candidate](int logical) {
            return static_cast<int>(std::ceil(logical * candidate - 1e-9));
        };
        return device(client.width()) <= roomWidth && device(client.height()) <= roomHeight;
    };
    if (fits(ratio))
        return std::nullopt;
    const double largest =
        std::min(double(roomWidth) / client.width(), double(roomHeight) / client.height());
    int hundredths = static_cast<int>(std::floor(largest * 100));
    while (hundredths > SmallestHundredths && !fits(hundredths / 100.0))
        --hundredths;
    const double shrunk = std::max(hundredths, SmallestHundredths) / 100.0;
    if (shrunk >= ratio)
        return std::nullopt;
    return shrunk;
}

#ifdef MQ_X11_FRAME
namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager says on the root window that it supports the atom.
bool supportedByWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE || atom == XCB_ATOM_NONE)
        return false;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

// The window's _NET_FRAME_EXTENTS as a width and a height, where the window manager has set them.
std::optional<QSize> frameExtents(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t extents) {
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    return reply ? declaredFrameExtent(*reply) : std::nullopt;
}

// Ends the event loop when the window manager has written the window's frame extents.
class ExtentsWatch : public QAbstractNativeEventFilter {
public:
    ExtentsWatch(xcb_window_t window, xcb_atom_t extents, QEventLoop& loop)
        : window_(window), extents_(extents), loop_(loop) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == window_ && change->atom == extents_)
                loop_.quit();
        }
        return false;
    }

private:
    xcb_window_t window_;
    xcb_atom_t extents_;
    QEventLoop& loop_;
};

// How long the window manager is given to answer; one that says it answers does so at once.
constexpr int FrameAnswerMilliseconds = 1000;

// Asks the window manager what frame it would give the window, which is not mapped yet: it
// answers by writing _NET_FRAME_EXTENTS on the window.
std::optional<QSize> x11ExpectedFrame(xcb_connection_t* connection, xcb_window_t window) {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (!geometry || extents == XCB_ATOM_NONE ||
        !supportedByWindowManager(connection, geometry->root, request))
        return std::nullopt;

    QEventLoop loop;
    ExtentsWatch watch(window, extents, loop);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The answer may have come already, or come while the property is read here.
    std::optional<QSize> frame = frameExtents(connection, window, extents);
    if (!frame) {
        QTimer::singleShot(FrameAnswerMilliseconds, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        frame = frameExtents(connection, window, extents);
    }
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    return frame;
}

} // namespace
#endif

QSize expectedFrame(const QWidget& widget) {
    // A window of the widget's kind stands in for it, so that the widget's own window is made
    // at its show as always.
    QWindow window(widget.screen());
    window.setFlags(widget.windowFlags());
    // A window that can be resized may get a larger frame, with grips to resize it by.
    window.setMinimumSize(widget.minimumSize());
    window.setMaximumSize(widget.maximumSize());
    window.resize(widget.size());
    window.create();
#ifdef MQ_X11_FRAME
    const auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr) {
        if (const std::optional<QSize> frame = x11ExpectedFrame(x11->connection(), window.winId()))
            return *frame;
    }
#endif
    // Decorations that Qt draws itself, as on Wayland, are known once the window exists.
    const QMargins margins = window.frameMargins();
    const double ratio = window.devicePixelRatio();
    return QSize(qRound((margins.left() + margins.right()) * ratio),
                 qRound((margins.top() + margins.bottom()) * ratio));
}
