// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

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

// What the user tells Qt about scaling through its environment, as Qt reads it when its
// application is made: QT_SCALE_FACTOR, QT_ENABLE_HIGHDPI_SCALING, QT_SCREEN_SCALE_FACTORS,
// QT_SCALE_FACTOR_ROUNDING_POLICY, QT_FONT_DPI and QT_USE_PHYSICAL_DPI.
struct ScaleEnvironment {
    QByteArray scaleFactor;
    QByteArray enableHighDpiScaling;
    QByteArray screenScaleFactors;
    QByteArray roundingPolicy;
    QByteArray fontDpi;
    QByteArray usePhysicalDpi;

    static ScaleEnvironment ofProcess();
};

// The device pixel ratio that Qt gives a screen: the desktop's part, which Qt takes from the
// platform, times the factor that the user gives in QT_SCALE_FACTOR.
struct DesktopScale {
    double desktop = 1;
    double user = 1;

    double ratio() const { return desktop * user; }
};

// The scale at which Qt will show the program on an X11 screen whose Xft.dpi resource is the
// given one (0 where it is unset): the logical DPI over 96, rounded by the rounding policy and no
// less than 1, unless high-DPI scaling is switched off; QT_FONT_DPI stands for Xft.dpi where it
// is set. Nothing where the user sets each screen's factor or asks for the physical DPI, or gives
// a scale factor that is no number above 0: the scale is then left to the user alone.
std::optional<DesktopScale> x11DesktopScale(int xftDpi, const ScaleEnvironment& environment);

// The same on a Windows monitor of the given effective DPI, which QT_FONT_DPI does not change
// there.
std::optional<DesktopScale> windowsDesktopScale(int monitorDpi,
                                                const ScaleEnvironment& environment);

// The QT_SCALE_FACTOR at which a window of the given client size (logical pixels) fits whole,
// frame included, into the work area (device pixels) of a desktop at the given scale; nothing
// where it fits at that scale, or fits at no scale that Qt paints whole. frame tells the window
// manager's frame in device pixels, or nothing where it cannot be known; it is asked only where
// a frame larger than any window manager's would not fit.
std::optional<double> fittingScaleFactor(const DesktopScale& scale, const QSize& workArea,
                                         const QSize& client,
                                         const std::function<std::optional<QSize>()>& frame);
