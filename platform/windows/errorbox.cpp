// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include <qt_windows.h>

// Hands both strings' UTF-16 buffers to MessageBoxW; with no owner window, MB_TASKMODAL disables
// the calling thread's other top-level windows.
void showWindowsErrorBox(const QString& caption, const QString& text) {
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()),
                reinterpret_cast<LPCWSTR>(caption.utf16()),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TASKMODAL);
}
