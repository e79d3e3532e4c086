// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own look at the Windows desktop before its Qt application is made.

#include <QSize>

#include <optional>

// What Qt will find on the monitor where the main window opens, the primary one: the room that
// the taskbar leaves free and the monitor's scale; and the frame that Windows puts around the
// main window at that scale.
struct WindowsDesktop {
    // The monitor's work area, in device pixels.
    QSize workArea;
    // The monitor's effective DPI, 96 at a scale of 100 %, as Qt takes it for the monitor's scale.
    int dpi = 96;
    // The frame's width and height together, in device pixels.
    QSize frame;

    // Read through the Win32 calls that Qt's Windows platform uses; nothing where Windows cannot
    // tell them. Needs the per-monitor DPI awareness that the program's manifest declares, or
    // Windows answers in pixels of 96 DPI.
    static std::optional<WindowsDesktop> read();
};
