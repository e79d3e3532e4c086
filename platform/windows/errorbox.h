// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Shows Windows' own error box and returns once the user has closed it. It needs no Qt
// application, so it can tell why a program could not start: started from the desktop, a
// Windows program has no console on which a line would be read.
void showWindowsErrorBox(const QString& caption, const QString& text);
