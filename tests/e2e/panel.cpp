// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop panel for the end-to-end test: a dock window along the top or the bottom edge of the
// screen that reserves its height through _NET_WM_STRUT_PARTIAL, as a taskbar does, so that the
// window manager leaves that strip out of the work area. It stays until it is killed.
//   e2e_panel top|bottom HEIGHT
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

void setCardinals(xcb_connection_t* connection, xcb_window_t window, const char* name,
                  const std::uint32_t* values, std::uint32_t count) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, name),
                        XCB_ATOM_CARDINAL, 32, count, values);
}

// Whether the window's MapNotify arrives within the time.
bool mappedWithin(xcb_connection_t* connection, int milliseconds) {
    xcb_flush(connection);
    pollfd connectionReady{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection) != 0)
            std::exit(1);
        if (poll(&connectionReady, 1, milliseconds) <= 0)
            return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string edge = argc == 3 ? argv[1] : "";
    const int height = argc == 3 ? std::atoi(argv[2]) : 0;
    if ((edge != "top" && edge != "bottom") || height <= 0) {
        std::fputs("usage: e2e_panel top|bottom HEIGHT\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("e2e_panel: cannot connect to the X server\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int width = screen->width_in_pixels;
    const int top = edge == "top" ? 0 : screen->height_in_pixels - height;

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t background[] = {screen->black_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0,
                      static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, background);

    const xcb_atom_t dock = atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // Left, right, top and bottom widths, then the start and end of each edge's strip.
    const auto h = static_cast<std::uint32_t>(height);
    const auto end = static_cast<std::uint32_t>(width - 1);
    const std::uint32_t partial[12] = {0,
                                       0,
                                       edge == "top" ? h : 0,
                                       edge == "bottom" ? h : 0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       edge == "top" ? end : 0,
                                       0,
                                       edge == "bottom" ? end : 0};
    setCardinals(connection, window, "_NET_WM_STRUT_PARTIAL", partial, 12);
    // The older property as well, for window managers that read only it.
    setCardinals(connection, window, "_NET_WM_STRUT", partial, 4);

    // Placed where it asks to be, as the user had put it there: window managers place other
    // windows by their own rules. The size hints' fields: flags (1 user position, 2 user size),
    // then x, y, width and height, and thirteen more that stay unset.
    const std::uint32_t hints[18] = {1 | 2, 0, static_cast<std::uint32_t>(top),
                                     static_cast<std::uint32_t>(width), h};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);

    // A window manager that has only just started may drop the request to map the window: ask
    // again until the window is mapped.
    const std::uint32_t events[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, events);
    do
        xcb_map_window(connection, window);
    while (!mappedWithin(connection, 500));
    // Hold the window until the connection ends.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
