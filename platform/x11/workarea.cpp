// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workarea.h"

#include "xcbreplies.h"

#include <QList>
#include <QRect>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <poll.h>

namespace {

// Reads a desktop's work area and Xft.dpi over an xcb connection of its own, and measures a window
// frame by asking the window manager about a window that is never mapped. read opens the
// connection and hands it to the constructor, which sends its requests in batches before waiting,
// stores the results and keeps the two frame atoms only if the window manager lists the request.
// frameAround relies on those atoms and on the same connection, which stays open until the
// destructor closes it.
enum Atom { WorkArea, CurrentDesktop, Supported, RequestFrameExtents, FrameExtents, AtomCount };
// In the order of Atom, whose values index this array.
constexpr std::array<const char*, AtomCount> AtomNames = {
    "_NET_WORKAREA", "_NET_CURRENT_DESKTOP", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS"};

// The atoms that the window manager has made; an atom no one made is XCB_ATOM_NONE, and so is
// the property it would name.
std::array<xcb_atom_t, AtomCount> existingAtoms(xcb_connection_t* connection) {
    // The requests go out before the first answer is awaited, so the names share one round trip
    // instead of taking one each.
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(
            connection, 1, static_cast<std::uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        const auto reply = xcbAnswer(connection, xcb_intern_atom_reply, cookies[i]);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type, std::uint32_t longs) {
    // The length counts 4-byte units whatever the property's format, so 1 << 16 admits 256 KiB of
    // resource text; what lies beyond is not returned.
    return xcb_get_property(connection, 0, window, property, type, 0, longs);
}

// The 32-bit values of a property's answer; none where it has another format.
QList<std::uint32_t> cardinals(const XcbReply<xcb_get_property_reply_t>& reply) {
    // A property that is not set answers with format 0 and so ends here too, like a failed
    // request.
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 16 bytes make 4 values.
    return QList<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// Xft.dpi among the X resources, one "name:\tvalue" a line.
int xftDpiResource(const XcbReply<xcb_get_property_reply_t>& reply) {
    if (!reply || reply->format != 8)
        return 0;
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    constexpr char Name[] = "Xft.dpi:";
    for (const QByteArray& line : resources.split('\n')) {
        if (line.startsWith(Name)) {
            bool ok = false;
            // sizeof counts the closing zero, hence the - 1. "Xft.dpi:\t192" leaves "\t192",
            // trimmed to 192; "96.5" is no integer and yields 0.
            const int dpi = line.mid(sizeof Name - 1).trimmed().toInt(&ok);
            return ok && dpi > 0 ? dpi : 0;
        }
    }
    return 0;
}

// The size hints of WM_NORMAL_HINTS: a smallest and a largest size, the same.
constexpr std::uint32_t MinSizeHint = 1U << 4;
constexpr std::uint32_t MaxSizeHint = 1U << 5;
constexpr int SizeHintsLength = 18;

} // namespace

std::unique_ptr<X11WorkArea> X11WorkArea::read(const QByteArray& display) {
    int screenNumber = 0;
    xcb_connection_t* connection =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    // xcb_connect returns a connection object even on failure, and that too has to be released
    // with xcb_disconnect.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen that the display name selects, such as 1 for ":0.1"; rem falls to 0 if
    // the server has no such screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here the object owns the
    // connection.
    return std::unique_ptr<X11WorkArea>(new X11WorkArea(connection, *screens.data));
}

X11WorkArea::X11WorkArea(xcb_connection_t* connection, const xcb_screen_t& screen)
    : connection_(connection), root_(screen.root), visual_(screen.root_visual) {
    // The resources go out with the atoms; the properties that need the atoms follow together.
    const auto resourcesCookie =
        askProperty(connection_, root_, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 1 << 16);
    // Waits for the atoms, since the next three requests need their values.
    const std::array<xcb_atom_t, AtomCount> atom = existingAtoms(connection_);
    const auto workAreaCookie =
        askProperty(connection_, root_, atom[WorkArea], XCB_ATOM_CARDINAL, 4 * 64);
    const auto desktopCookie =
        askProperty(connection_, root_, atom[CurrentDesktop], XCB_ATOM_CARDINAL, 1);
    const auto supportedCookie =
        askProperty(connection_, root_, atom[Supported], XCB_ATOM_ATOM, 4096);
    xftDpi_ = xftDpiResource(xcbAnswer(connection_, xcb_get_property_reply, resourcesCookie));
    const QList<std::uint32_t> areas =
        cardinals(xcbAnswer(connection_, xcb_get_property_reply, workAreaCookie));
    const QList<std::uint32_t> desktop =
        cardinals(xcbAnswer(connection_, xcb_get_property_reply, desktopCookie));
    const QList<std::uint32_t> supported =
        cardinals(xcbAnswer(connection_, xcb_get_property_reply, supportedCookie));

    const QRect wholeScreen(0, 0, screen.width_in_pixels, screen.height_in_pixels);
    workArea_ = wholeScreen.size();
    if (areas.size() >= 4) {
        // One area for each desktop; the first where the current one is not known.
        qsizetype first = desktop.isEmpty() ? 0 : qsizetype(desktop.front()) * 4;
        // With one area of 4 values and desktop 2 current, first is 8 and 12 exceeds 4, so the
        // first area is used.
        if (first + 4 > areas.size())
            first = 0;
        const QRect area(int(areas[first]), int(areas[first + 1]), int(areas[first + 2]),
                         int(areas[first + 3]));
        // Cuts off whatever reaches past the screen: 1920x1053 at (0, 27) on a 1920x1080 screen
        // stays 1920x1053.
        workArea_ = area.intersected(wholeScreen).size();
    }
    // An atom can exist without the running window manager supporting it, so _NET_SUPPORTED has to
    // list the request. Otherwise both members stay none and frameAround returns at once.
    if (atom[RequestFrameExtents] != XCB_ATOM_NONE && atom[FrameExtents] != XCB_ATOM_NONE &&
        supported.contains(atom[RequestFrameExtents])) {
        requestFrameExtents_ = atom[RequestFrameExtents];
        frameExtents_ = atom[FrameExtents];
    }
}

X11WorkArea::~X11WorkArea() {
    xcb_disconnect(connection_);
}

std::optional<QSize> X11WorkArea::frameAround(const QSize& client, int milliseconds) const {
    if (requestFrameExtents_ == XCB_ATOM_NONE || client.isEmpty())
        return std::nullopt;

    // A window manager gives a window that cannot be resized a frame without grips to resize
    // it by, so the window asked about has the main window's size hints.
    const xcb_window_t window = xcb_generate_id(connection_);
    // Selected as the window is created, before the request is sent, so the answer's property
    // event cannot be missed.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0,
                      static_cast<std::uint16_t>(client.width()),
                      static_cast<std::uint16_t>(client.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      visual_, XCB_CW_EVENT_MASK, &events);
    std::array<std::uint32_t, SizeHintsLength> hints{};
    // Element 0 holds the flags, 5 and 6 the smallest width and height, 7 and 8 the largest.
    hints[0] = MinSizeHint | MaxSizeHint;
    hints[5] = hints[7] = static_cast<std::uint32_t>(client.width());
    hints[6] = hints[8] = static_cast<std::uint32_t>(client.height());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, SizeHintsLength, hints.data());

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestFrameExtents_;
    // Sent to the root with these two masks, the message reaches the window manager, which selects
    // substructure redirection there.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    // Without this the request could sit in xcb's output buffer while the loop below waits for its
    // answer.
    xcb_flush(connection_);

    // The window manager answers by setting _NET_FRAME_EXTENTS on the window.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    bool answered = false;
    pollfd connectionReady{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!answered && xcb_connection_has_error(connection_) == 0) {
        // Empties xcb's queue before poll, because events already read from the socket no longer
        // make it readable.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit only marks an event sent by another client.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                answered |= change->window == window && change->atom == frameExtents_;
            }
            std::free(event);
        }
        // Measured anew on each pass, so unrelated events cannot stretch the wait beyond the
        // deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // poll gives 0 on timeout and -1 on an error, an interrupting signal included; either ends
        // the wait without an answer.
        if (answered || left.count() <= 0 || poll(&connectionReady, 1, int(left.count())) <= 0)
            break;
    }
    std::optional<QSize> frame;
    if (answered) {
        const auto extents =
            xcbAnswer(connection_, xcb_get_property_reply,
                      askProperty(connection_, window, frameExtents_, XCB_ATOM_CARDINAL, 4));
        if (extents)
            frame = declaredFrameExtent(*extents);
    }
    // Reached with or without an answer, so no window is left behind on the connection, which
    // lives on; the flush sends the request now.
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
    return frame;
}
