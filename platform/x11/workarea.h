// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own look at the X11 desktop before its Qt application is made; only for a Qt
// with xcb.

#include <QByteArray>
#include <QSize>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

// A connection of the program's own to the X server, which tells what Qt will find there: the
// room that the desktop's panels leave free and the desktop's logical DPI; and, on request, the
// frame that the window manager will put around the main window. Each costs a few requests.
class X11WorkArea {
public:
    // Connects to the display (DISPLAY's where it is empty) and reads the work area and the
    // resources; nothing where the display cannot be reached.
    static std::unique_ptr<X11WorkArea> read(const QByteArray& display);
    ~X11WorkArea();
    X11WorkArea(const X11WorkArea&) = delete;
    X11WorkArea& operator=(const X11WorkArea&) = delete;

    // The current desktop's _NET_WORKAREA on the screen, in device pixels; the whole screen where
    // the window manager announces none.
    QSize workArea() const { return workArea_; }
    // The Xft.dpi resource, as desktops set it for their scale; 0 where it is unset.
    int xftDpi() const { return xftDpi_; }

    // The frame, in device pixels, that the window manager will put around a window of the given
    // device size that cannot be resized: asked with _NET_REQUEST_FRAME_EXTENTS for a window of
    // that kind that is never shown. Nothing where the window manager does not offer the request
    // or gives no answer within the time.
    std::optional<QSize> frameAround(const QSize& client, int milliseconds) const;

private:
    explicit X11WorkArea(xcb_connection_t* connection, const xcb_screen_t& screen);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_visualid_t visual_;
    QSize workArea_;
    int xftDpi_ = 0;
    // Both none where the window manager does not answer frame requests.
    xcb_atom_t requestFrameExtents_ = XCB_ATOM_NONE;
    xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
};
