// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11frame.h"

#if QT_CONFIG(xcb)

#include "xcbreplies.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr const char* AtomNames[] = {"_NET_FRAME_EXTENTS", "_NET_VIRTUAL_ROOTS", "__SWM_VROOT"};
// No window manager nests its frames this deep; a longer chain means a tree that changes while
// it is walked.
constexpr int MaxDepth = 64;
constexpr std::uint32_t MaxVirtualRoots = 64;

// Asks for a window's own events of its structure (moved, resized, reparented, destroyed), or
// for none; a window gone meanwhile is no error worth a report.
void selectStructure(xcb_connection_t* connection, xcb_window_t window, bool wanted) {
    const std::uint32_t mask = wanted ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection, cookie.sequence);
}

} // namespace

X11FrameWatcher::X11FrameWatcher(xcb_connection_t* connection, std::function<void()> changed)
    : connection_(connection), changed_(std::move(changed)) {
    for (std::size_t i = 0; i < std::size(AtomNames); ++i)
        atomCookies_[i] = xcb_intern_atom(
            connection_, 0, static_cast<std::uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
}

X11FrameWatcher::~X11FrameWatcher() {
    if (!atoms_) {
        for (const xcb_intern_atom_cookie_t cookie : atomCookies_)
            xcb_discard_reply(connection_, cookie.sequence);
    }
    if (window_ != XCB_WINDOW_NONE && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

const X11FrameWatcher::Atoms& X11FrameWatcher::atoms() {
    if (!atoms_) {
        xcb_atom_t atom[std::size(AtomNames)] = {};
        bool failed = false;
        for (std::size_t i = 0; i < std::size(AtomNames); ++i) {
            const auto reply = xcbAnswer(connection_, xcb_intern_atom_reply, atomCookies_[i]);
            failed |= !reply;
            atom[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        atoms_ = Atoms{atom[0], atom[1], atom[2]};
        if (failed)
            reportFailure("the atoms of the frame's properties");
    }
    return *atoms_;
}

void X11FrameWatcher::watch(xcb_window_t window) {
    const Atoms& atom = atoms();
    window_ = window;
    // From now on, so that no change between this reading and the first event is missed.
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Both questions go out together, and the answers come back in one wait.
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection_, window_);
    const xcb_get_property_cookie_t extentsCookie =
        xcb_get_property(connection_, 0, window_, atom.frameExtents, XCB_ATOM_CARDINAL, 0, 4);
    const auto tree = xcbAnswer(connection_, xcb_query_tree_reply, treeCookie);
    takeDeclaredExtent(extentsCookie);
    if (!tree) {
        reportFailure("the window's parent");
    } else {
        root_ = tree->root;
        parent_ = tree->parent;
        // A window not yet mapped stands on the root: no frame to look for.
        if (tree->parent != root_)
            findFrame(tree->parent);
    }
    told_ = extent();
}

QSize X11FrameWatcher::extent() const {
    if (declared_)
        return *declared_;
    if (frame_ == XCB_WINDOW_NONE)
        return QSize(0, 0);
    return (frameSize_ - windowSize_).expandedTo(QSize(0, 0));
}

bool X11FrameWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (window_ == XCB_WINDOW_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window == window_ && notify->atom == atoms().frameExtents) {
            if (notify->state == XCB_PROPERTY_DELETE)
                declared_.reset();
            else
                takeDeclaredExtent(xcb_get_property(connection_, 0, window_, notify->atom,
                                                    XCB_ATOM_CARDINAL, 0, 4));
        }
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (notify->window == window_)
            findFrame(notify->parent);
        else if (notify->window == frame_)
            findFrame(parent_);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // The sizes come with the event: no request needed.
        const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (notify->window == frame_)
            frameSize_ = QSize(notify->width + 2 * notify->border_width,
                               notify->height + 2 * notify->border_width);
        else if (notify->window == window_)
            windowSize_ = QSize(notify->width, notify->height);
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (notify->window == frame_)
            frame_ = XCB_WINDOW_NONE;
        break;
    }
    default:
        return false;
    }
    tellIfChanged();
    // Qt handles every event as well.
    return false;
}

bool X11FrameWatcher::takeDeclaredExtent(xcb_get_property_cookie_t cookie) {
    const auto extents = xcbAnswer(connection_, xcb_get_property_reply, cookie);
    if (!extents) {
        reportFailure("_NET_FRAME_EXTENTS");
        return false;
    }
    declared_ = declaredFrameExtent(*extents);
    return true;
}

bool X11FrameWatcher::findFrame(xcb_window_t parent) {
    const Atoms& atom = atoms();
    parent_ = parent;
    // The window and its ancestors up to the one just below the root, each with its parent.
    std::vector<std::pair<xcb_window_t, xcb_window_t>> chain{{window_, parent}};
    const xcb_get_property_cookie_t rootsCookie = xcb_get_property(
        connection_, 0, root_, atom.virtualRoots, XCB_ATOM_WINDOW, 0, MaxVirtualRoots);
    bool failed = false;
    for (xcb_window_t above = parent; above != root_ && above != XCB_WINDOW_NONE;) {
        const auto tree =
            xcbAnswer(connection_, xcb_query_tree_reply, xcb_query_tree(connection_, above));
        if (!tree || chain.size() > MaxDepth) {
            failed = true;
            break;
        }
        chain.emplace_back(above, tree->parent);
        above = tree->parent;
    }
    const auto netRoots = xcbAnswer(connection_, xcb_get_property_reply, rootsCookie);
    if (failed || !netRoots) {
        reportFailure("the window's frame");
        return false;
    }

    // The virtual roots that a window manager announces on the root, and the older way: a
    // property on the root's child that names the virtual root.
    std::vector<xcb_window_t> roots{root_};
    if (netRoots->format == 32 && netRoots->type == XCB_ATOM_WINDOW) {
        const auto* windows =
            static_cast<const xcb_window_t*>(xcb_get_property_value(netRoots.get()));
        roots.insert(roots.end(), windows,
                     windows + xcb_get_property_value_length(netRoots.get()) / 4);
    }
    if (chain.size() > 1) {
        const auto swmRoot =
            xcbAnswer(connection_, xcb_get_property_reply,
                      xcb_get_property(connection_, 0, chain.back().first, atom.swmVirtualRoot,
                                       XCB_ATOM_WINDOW, 0, 1));
        if (!swmRoot) {
            reportFailure("the window's frame");
            return false;
        }
        if (swmRoot->format == 32 && xcb_get_property_value_length(swmRoot.get()) == 4)
            roots.push_back(
                *static_cast<const xcb_window_t*>(xcb_get_property_value(swmRoot.get())));
    }

    // The frame is the first ancestor that stands on a root; none when the window itself does.
    xcb_window_t frame = XCB_WINDOW_NONE;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (std::find(roots.begin(), roots.end(), chain[i].second) != roots.end()) {
            frame = i == 0 ? xcb_window_t{XCB_WINDOW_NONE} : chain[i].first;
            break;
        }
    }
    return followFrameWindow(frame);
}

bool X11FrameWatcher::followFrameWindow(xcb_window_t frame) {
    if (frame == XCB_WINDOW_NONE) {
        if (frame_ != XCB_WINDOW_NONE)
            selectStructure(connection_, frame_, false);
        frame_ = XCB_WINDOW_NONE;
        return true;
    }
    // Selected before its size is read, so that no change after the reading is missed.
    if (frame != frame_)
        selectStructure(connection_, frame, true);
    const xcb_get_geometry_cookie_t outerCookie = xcb_get_geometry(connection_, frame);
    const xcb_get_geometry_cookie_t innerCookie = xcb_get_geometry(connection_, window_);
    const auto outer = xcbAnswer(connection_, xcb_get_geometry_reply, outerCookie);
    const auto inner = xcbAnswer(connection_, xcb_get_geometry_reply, innerCookie);
    if (!outer || !inner) {
        if (frame != frame_)
            selectStructure(connection_, frame, false);
        reportFailure("the size of the window's frame");
        return false;
    }
    if (frame != frame_ && frame_ != XCB_WINDOW_NONE)
        selectStructure(connection_, frame_, false);
    frame_ = frame;
    frameSize_ =
        QSize(outer->width + 2 * outer->border_width, outer->height + 2 * outer->border_width);
    windowSize_ = QSize(inner->width, inner->height);
    return true;
}

void X11FrameWatcher::reportFailure(const char* what) {
    if (std::exchange(failureReported_, true))
        return;
    qWarning("Cannot read %s from the X server; the window keeps the frame it had", what);
}

void X11FrameWatcher::tellIfChanged() {
    const QSize now = extent();
    if (now == told_)
        return;
    told_ = now;
    if (changed_)
        changed_();
}

#endif
