// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapplication.h"

#include "qtplatform.h"
#include "screenfit.h"

#ifdef MQ_WINDOWS_DESKTOP
#include "errorbox.h"
#include "windowsdesktop.h"
#endif
#ifdef MQ_X11_FRAME
#include "workarea.h"
#endif

#include <QByteArray>
#include <QFont>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string programName = "magisches-quadrat";

[[noreturn]] void failToStart(const QString& reason) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), reason.toLocal8Bit().constData());
    std::fflush(stderr);
#ifdef MQ_WINDOWS_DESKTOP
    // The program's title where it is known already, else its name.
    const QString title = QGuiApplication::applicationDisplayName();
    showWindowsErrorBox(title.isEmpty() ? QString::fromStdString(programName) : title, reason);
#endif
    std::_Exit(1);
}

// The program's name as the user started it: its file's name, without the folder and, on
// Windows, without the .exe that every program there has.
std::string baseName(const char* path) {
    const std::string name = path != nullptr ? path : "";
#ifdef Q_OS_WIN
    const std::size_t slash = name.find_last_of("/\\");
#else
    const std::size_t slash = name.find_last_of('/');
#endif
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
#ifdef Q_OS_WIN
    constexpr std::string_view Suffix = ".exe";
    const auto sameLetter = [](char suffix, char name) {
        return suffix == std::tolower(static_cast<unsigned char>(name));
    };
    if (base.size() > Suffix.size() &&
        std::equal(Suffix.begin(), Suffix.end(), base.end() - Suffix.size(), sameLetter))
        base.resize(base.size() - Suffix.size());
#endif
    return base;
}

#ifdef MQ_X11_FRAME
// How long the window manager is given to tell the frame; one that offers to tell it answers
// within a few milliseconds.
constexpr int FrameAnswerMilliseconds = 200;

// The QT_SCALE_FACTOR at which the main window fits the X11 desktop's work area, read before Qt
// starts; nothing where it fits at the desktop's scale or the display cannot be reached, which
// Qt then tells itself.
std::optional<double> x11FittingScaleFactor(const QByteArray& display, const QSize& client) {
    const std::unique_ptr<X11WorkArea> desktop = X11WorkArea::read(display);
    if (!desktop)
        return std::nullopt;
    const std::optional<DesktopScale> scale =
        x11DesktopScale(desktop->xftDpi(), ScaleEnvironment::ofProcess());
    if (!scale)
        return std::nullopt;
    return fittingScaleFactor(*scale, desktop->workArea(), client, [&] {
        // The window as Qt will make it at the desktop's scale, in device pixels.
        const QSize device(int(std::ceil(client.width() * scale->ratio())),
                           int(std::ceil(client.height() * scale->ratio())));
        return desktop->frameAround(device, FrameAnswerMilliseconds);
    });
}
#endif

#ifdef MQ_WINDOWS_DESKTOP
// The same on Windows, for the primary monitor, where Qt opens the window.
std::optional<double> windowsFittingScaleFactor(const QSize& client) {
    const std::optional<WindowsDesktop> desktop = WindowsDesktop::read();
    if (!desktop)
        return std::nullopt;
    const std::optional<DesktopScale> scale =
        windowsDesktopScale(desktop->dpi, ScaleEnvironment::ofProcess());
    if (!scale)
        return std::nullopt;
    return fittingScaleFactor(*scale, desktop->workArea, client,
                              [&]() -> std::optional<QSize> { return desktop->frame; });
}
#endif

// The QT_SCALE_FACTOR at which the main window fits whole into the screen's free area, chosen
// before Qt starts, which takes its scale factor only as its application is made; nothing where
// the window fits at the desktop's scale. X11 and Windows tell the work area and the frame
// beforehand; where nothing can be known beforehand, as on Wayland, the program starts at the
// desktop's scale.
std::optional<double> startScaleFactor(const PlatformChoice& platform,
                                       const PlatformEnvironment& environment,
                                       const QSize& client) {
    if (client.isEmpty())
        return std::nullopt;
#ifdef MQ_X11_FRAME
    if (platform.name.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0)
        return x11FittingScaleFactor(environment.display, client);
#else
    (void)environment;
#endif
#ifdef MQ_WINDOWS_DESKTOP
    // Where no platform is asked for, Qt takes Windows' own.
    if (platform.name.isEmpty() ||
        platform.name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
        return windowsFittingScaleFactor(client);
#else
    (void)platform;
#endif
    return std::nullopt;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {
    if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0')
        programName = baseName(argv[0]);
}

TApplication::~TApplication() = default;

void TApplication::setMainClientSize(int width, int height) {
    mainClientSize_ = QSize(width, height);
}

void TApplication::Initialize() {
    const PlatformEnvironment environment = PlatformEnvironment::ofProcess(argc_, argv_);
    const PlatformChoice platform = choosePlatform(environment);
    if (!platform.failure.isEmpty())
        failToStart(QStringLiteral("cannot open a window: ") + platform.failure);
    if (const std::optional<double> factor =
            startScaleFactor(platform, environment, mainClientSize_))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor, 'g', 12));
    application_ = std::make_unique<QApplication>(argc_, argv_);
    // The window's font. Where Verdana is missing, as on most Linux systems, Qt takes the
    // substitute instead of asking the font system for the closest face.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

void TApplication::loadTranslations(const QString& baseName) {
    translations_.load(baseName);
    translations_.install();
}

void TApplication::setTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

void TApplication::setDesktopIdentity(const QString& windowClass, const QString& desktopEntryId) {
    // Qt names the X11 window class after the application.
    QCoreApplication::setApplicationName(windowClass);
    QGuiApplication::setDesktopFileName(desktopEntryId);
}

void TApplication::adopt(const std::function<std::unique_ptr<TForm>()>& create) {
    try {
        forms_.push_back(create());
    } catch (const std::exception& error) {
        failToStart(QStringLiteral("cannot create the window: ") + QString::fromUtf8(error.what()));
    }
}

int TApplication::Run() {
    if (forms_.empty())
        return 0;
    forms_.front()->show();
    return QApplication::exec();
}
