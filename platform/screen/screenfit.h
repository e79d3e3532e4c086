// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where a window of the given outer size stands centred on the screen: each coordinate
// (screen - window) / 2, raised to the screen's edge where the window is larger.
QPoint centredPosition(const QRect& screen, const QSize& outer);

// Where a window of the given outer size stands at its first show: centred on the whole screen
// where it then lies clear of the desktop's panels, as it does on most screens; otherwise centred
// in the area the panels leave free, raised to that area's top-left edge where it is larger.
// Rectangles and sizes in the screen's logical pixels.
QPoint placedPosition(const QRect& screen, const QRect& available, const QSize& outer);

// The device pixel ratio, a whole number of hundredths, at which a window of the given client
// size (logical pixels) and window manager's frame (device pixels, which do not change with the
// program's scale) fits whole into the screen's available area (logical pixels at the current
// ratio); nothing where it fits at the current ratio. The ratio goes no lower than 1, the
// smallest at which Qt paints widgets whole: where the window needs less, it gets 1, or nothing
// where the current ratio is 1 or less already.
std::optional<double> shrunkRatio(const QSize& available, double ratio, const QSize& client,
                                  const QSize& frame);

// The frame that the window manager will put around the top-level widget, in device pixels,
// before the widget is shown. On X the window manager is asked for it; elsewhere it is the frame
// Qt knows for a window of the widget's kind.
QSize expectedFrame(const QWidget& widget);
