// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QSize>

#include <xcb/xcb.h>

#include <functional>
#include <optional>

// What the window manager's frame adds to one top-level X window, kept and read again only when
// the X server reports a change: a new _NET_FRAME_EXTENTS on the window, the window put into
// another parent, the frame window moved, resized, reparented or destroyed. Reading the extent
// costs no X request, so it may be asked for at every paint.
//
// The frame is the window manager's own account of it where it gives one (_NET_FRAME_EXTENTS),
// otherwise the window's ancestor just below the root window, or just below a virtual root
// (_NET_VIRTUAL_ROOTS, __SWM_VROOT) where the window manager has one. A request the X server
// fails, such as one on a frame window destroyed as a window manager restarts, leaves the extent
// as it was; the first such failure is reported with qWarning.
class X11FrameWatcher : public QAbstractNativeEventFilter {
public:
    // Asks the X server for the atoms it needs; nothing waits for the answers yet.
    X11FrameWatcher(xcb_connection_t* connection, std::function<void()> changed);
    ~X11FrameWatcher() override;
    X11FrameWatcher(const X11FrameWatcher&) = delete;
    X11FrameWatcher& operator=(const X11FrameWatcher&) = delete;

    // Reads the window's frame once and follows it from then on, through Qt's connection's
    // events. changed runs whenever the extent read differs from the one before.
    void watch(xcb_window_t window);

    // What the frame adds to the window's width and height, in device pixels, as last read.
    QSize extent() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Atoms {
        xcb_atom_t frameExtents = XCB_ATOM_NONE;
        xcb_atom_t virtualRoots = XCB_ATOM_NONE;
        xcb_atom_t swmVirtualRoot = XCB_ATOM_NONE;
    };

    const Atoms& atoms();
    // Each returns false, after reporting it, when the X server failed a request; what it read
    // is then left as it was.
    bool takeDeclaredExtent(xcb_get_property_cookie_t cookie);
    bool findFrame(xcb_window_t parent);
    bool followFrameWindow(xcb_window_t frame);
    void reportFailure(const char* what);
    // Calls changed when the extent differs from the one last told.
    void tellIfChanged();

    xcb_connection_t* connection_;
    std::function<void()> changed_;
    xcb_intern_atom_cookie_t atomCookies_[3];
    std::optional<Atoms> atoms_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t parent_ = XCB_WINDOW_NONE;
    // None while the window stands directly on the root or a virtual root.
    xcb_window_t frame_ = XCB_WINDOW_NONE;
    // Device pixels: the frame window's outer size, border included, and the window's size.
    QSize frameSize_{0, 0};
    QSize windowSize_{0, 0};
    // The window manager's _NET_FRAME_EXTENTS, left and right added, top and bottom added.
    std::optional<QSize> declared_;
    QSize told_{0, 0};
    bool failureReported_ = false;
};

#endif
