// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfit.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

QPoint centredPosition(const QRect& screen, const QSize& outer) {
    return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
            screen.y() + std::max(0, (screen.height() - outer.height()) / 2)};
}

QPoint placedPosition(const QRect& screen, const QRect& available, const QSize& outer) {
    const QPoint onScreen = centredPosition(screen, outer);
    if (available.isEmpty() || available.contains(QRect(onScreen, outer)))
        return onScreen;
    return centredPosition(available, outer);
}

namespace {

// Qt's widgets paint whole only at device pixel ratios of 1 and above: below, they keep the sizes
// of ratio 1 and are cut off at the window's edges.
constexpr int SmallestHundredths = 100;

} // namespace

std::optional<double> shrunkRatio(const QSize& available, double ratio, const QSize& client,
                                  const QSize& frame) {
    if (ratio <= 0 || client.isEmpty() || available.isEmpty())
        return std::nullopt;
    // Qt rounds the device size of the available area to the nearest logical pixel, so the area
    // has at least this many device pixels. The window's device size is taken rounded up.
    const auto room = [ratio](int logical) {
        return static_cast<int>(std::ceil((logical - 0.5) * ratio - 1e-9));
    };
    const int roomWidth = room(available.width()) - frame.width();
    const int roomHeight = room(available.height()) - frame.height();
    const auto fits = [&](double candidate) {
        const auto device = [candidate](int logical) {
            return static_cast<int>(std::ceil(logical * candidate - 1e-9));
        };
        return device(client.width()) <= roomWidth && device(client.height()) <= roomHeight;
    };
    if (fits(ratio))
        return std::nullopt;
    const double largest =
        std::min(double(roomWidth) / client.width(), double(roomHeight) / client.height());
    int hundredths = static_cast<int>(std::floor(largest * 100));
    while (hundredths > SmallestHundredths && !fits(hundredths / 100.0))
        --hundredths;
    const double shrunk = std::max(hundredths, SmallestHundredths) / 100.0;
    if (shrunk >= ratio)
        return std::nullopt;
    return shrunk;
}

ScaleEnvironment ScaleEnvironment::ofProcess() {
    return {qgetenv("QT_SCALE_FACTOR"),
            qgetenv("QT_ENABLE_HIGHDPI_SCALING"),
            qgetenv("QT_SCREEN_SCALE_FACTORS"),
            qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY"),
            qgetenv("QT_FONT_DPI"),
            qgetenv("QT_USE_PHYSICAL_DPI")};
}

namespace {

// A whole number as Qt reads one from its environment, in any base C knows; none where there
// is none.
std::optional<int> environmentInt(const QByteArray& value) {
    bool ok = false;
    const int number = value.toInt(&ok, 0);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// The platform's scale factor as Qt's rounding policy rounds it; Qt's default passes it through.
double roundedFactor(double raw, const QByteArray& policy) {
    const auto is = [&policy](const char* name) {
        return policy.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (is("Round"))
        return std::round(raw);
    if (is("Ceil"))
        return std::ceil(raw);
    if (is("Floor"))
        return std::floor(raw);
    if (is("RoundPreferFloor"))
        return raw - std::floor(raw) < 0.75 ? std::floor(raw) : std::ceil(raw);
    return raw;
}

// The logical DPI at which X11 desktops draw at 100 %.
constexpr int BaseDpi = 96;

// More than a window manager's frame takes, in device pixels: title bar and borders.
const QSize AmpleFrame(200, 300);

// The scale that Qt gives a screen of the given logical DPI (0 where the platform tells none),
// after the user's variables.
std::optional<DesktopScale> desktopScale(int logicalDpi, const ScaleEnvironment& environment) {
    if (!environment.screenScaleFactors.isEmpty() ||
        environmentInt(environment.usePhysicalDpi).value_or(0) > 0)
        return std::nullopt;
    DesktopScale scale;
    if (!environment.scaleFactor.isEmpty()) {
        bool ok = false;
        const double factor = environment.scaleFactor.toDouble(&ok);
        if (ok && factor <= 0)
            return std::nullopt;
        // Qt takes a factor that is no number for none.
        if (ok)
            scale.user = factor;
    }
    if (environmentInt(environment.enableHighDpiScaling).value_or(1) > 0) {
        const int dpi = logicalDpi > 0 ? logicalDpi : BaseDpi;
        scale.desktop =
            std::max(1.0, roundedFactor(double(dpi) / BaseDpi, environment.roundingPolicy));
    }
    return scale;
}

} // namespace

std::optional<DesktopScale> x11DesktopScale(int xftDpi, const ScaleEnvironment& environment) {
    const int forcedDpi = environmentInt(environment.fontDpi).value_or(0);
    return desktopScale(forcedDpi > 0 ? forcedDpi : xftDpi, environment);
}

std::optional<DesktopScale> windowsDesktopScale(int monitorDpi,
                                                const ScaleEnvironment& environment) {
    return desktopScale(monitorDpi, environment);
}

std::optional<double> fittingScaleFactor(const DesktopScale& scale, const QSize& workArea,
                                         const QSize& client,
                                         const std::function<std::optional<QSize>()>& frame) {
    const double ratio = scale.ratio();
    if (ratio <= 0 || workArea.isEmpty())
        return std::nullopt;
    // Qt gives the work area in logical pixels, rounded to the nearest.
    const QSize available(qRound(workArea.width() / ratio), qRound(workArea.height() / ratio));
    // Where the work area leaves more room around the window than any window manager's frame
    // takes, the window fits whatever its frame, and the window manager need not be asked.
    if (!shrunkRatio(available, ratio, client, AmpleFrame))
        return std::nullopt;
    // A frame that cannot be known beforehand is left out: the client area at least fits.
    const std::optional<double> fitting =
        shrunkRatio(available, ratio, client, frame().value_or(QSize(0, 0)));
    if (!fitting)
        return std::nullopt;
    // Qt's factor applies on top of the desktop's.
    return *fitting / scale.desktop;
}
