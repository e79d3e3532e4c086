// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the platform's X11 parts share in reading the X server's answers; only for a Qt with xcb.

#include <QSize>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
// An answer of the X server, which xcb leaves to the caller to free.
template <class Reply> using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// The answer to a request, or none when the X server failed it. The error is taken here, so it
// never reaches Qt's event queue as a stray error event.
template <class Reply, class Cookie>
XcbReply<Reply> xcbAnswer(xcb_connection_t* connection,
                          Reply* (*take)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                          Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    XcbReply<Reply> reply(take(connection, cookie, &error));
    std::free(error);
    return reply;
}

// What a window's _NET_FRAME_EXTENTS (left, right, top, bottom) add to its width and height;
// none where the property is missing or is no account of a frame.
inline std::optional<QSize> declaredFrameExtent(const xcb_get_property_reply_t& extents) {
    if (extents.format != 32 || extents.type != XCB_ATOM_CARDINAL ||
        xcb_get_property_value_length(&extents) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(
        xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(&extents)));
    return QSize(int(sides[0] + sides[1]), int(sides[2] + sides[3]));
}
