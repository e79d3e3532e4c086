// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsdesktop.h"

#include <qt_windows.h>
#include <shellscalingapi.h>

std::optional<WindowsDesktop> WindowsDesktop::read() {
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info))
        return std::nullopt;
    WindowsDesktop desktop;
    desktop.workArea =
        QSize(int(info.rcWork.right - info.rcWork.left), int(info.rcWork.bottom - info.rcWork.top));
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX > 0)
        desktop.dpi = int(dpiX);
    // The frame of a window with a title bar, a system menu and a minimise button, and the
    // sizing border that Qt gives its windows even where it keeps their size fixed.
    RECT outer{0, 0, 0, 0};
    if (!AdjustWindowRectExForDpi(
            &outer, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME, FALSE, 0,
            UINT(desktop.dpi)))
        return std::nullopt;
    desktop.frame = QSize(int(outer.right - outer.left), int(outer.bottom - outer.top));
    return desktop;
}
