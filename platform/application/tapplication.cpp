// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapplication.h"

#include "backingstore.h"
#include "screenfit.h"
#include "sidethread.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QMessageLogContext>
#include <QScreen>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Qt's messages while the Qt application is being created: held back, so that a failed start
// gives one clear line instead of the platform plugin's report and an abort. A plain function
// is all that qInstallMessageHandler takes, hence the unit-level state, used during start only.
// Qt's own threads, such as the X connection's event reader, may log at the same time, hence
// the lock.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::mutex heldMessagesLock;
std::vector<HeldMessage> heldMessages;
std::string programName = "magisches-quadrat";

// More than a window manager's frame takes, in device pixels: title bar and borders.
const QSize AmpleFrame(200, 300);

// Where Qt tells why a library, such as the platform plugin, could not be loaded; it speaks only
// when its debug messages are on, which they are while the Qt application is being created.
constexpr char LibraryCategory[] = "qt.core.library";
QLoggingCategory::CategoryFilter previousFilter = nullptr;
// Whether the library category's debug messages were on before, and so are the caller's.
bool libraryDebugWanted = false;

void filterWithLibraryReasons(QLoggingCategory* category) {
    if (previousFilter != nullptr)
        previousFilter(category);
    if (std::strcmp(category->categoryName(), LibraryCategory) == 0) {
        libraryDebugWanted = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
    }
}

// Where Qt reads the scale factor that it applies on top of the desktop's.
constexpr char ScaleFactorVariable[] = "QT_SCALE_FACTOR";

[[noreturn]] void failToStart(const QString& reason) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

QString firstLine(const QString& text) {
    return text.section(u'\n', 0, 0).trimmed();
}

// Qt's own reason, from the messages held back: a platform plugin that could not be loaded (a
// library it needs is missing, say), else a display that could not be reached, else the platform
// plugin's last warning, else Qt's fatal message itself. Called with the messages' lock held.
QString startFailure(const QString& fatal) {
    for (const HeldMessage& message : heldMessages) {
        if (message.category == LibraryCategory && message.text.contains(u"/platforms/") &&
            message.text.contains(u"cannot load"))
            return QStringLiteral("cannot open a window: ") + firstLine(message.text);
    }
    for (const HeldMessage& message : heldMessages) {
        if (message.text.contains(u"could not connect to display") ||
            message.text.contains(u"Failed to create wl_display"))
            return QStringLiteral(
                "cannot open a window: no display to connect to (is DISPLAY set?)");
    }
    for (auto message = heldMessages.rbegin(); message != heldMessages.rend(); ++message) {
        if (message->type != QtDebugMsg && message->category.startsWith("qt.qpa"))
            return QStringLiteral("cannot open a window: ") + firstLine(message->text);
    }
    return QStringLiteral("cannot open a window: ") + firstLine(fatal);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMessagesLock);
    if (type == QtFatalMsg)
        failToStart(startFailure(text));
    heldMessages.push_back({type, QByteArray(context.category), text});
}

std::string baseName(const char* path) {
    const std::string name = path != nullptr ? path : "";
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : arguments_(argv, argv + std::max(argc, 0)) {
    arguments_.push_back(nullptr);
    if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0')
        programName = baseName(argv[0]);

    // The font system reads its configuration and its cache of the fonts before Qt can list
    // them, which takes about as long as Qt takes to reach the display: both at once, on two
    // cores. Qt's own start of it then finds the work done.
    std::jthread fontSystem = sideThread([] { FcInit(); });
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    previousFilter = QLoggingCategory::installFilter(filterWithLibraryReasons);
    application_ = std::make_unique<QApplication>(argc, argv);
    fontSystem.join();
    // Qt's list of the fonts, which the first caption needs, is read meanwhile on another core;
    // a caption that comes first waits for it.
    fontDatabase_ = sideThread([] { QFontDatabase::families(); });
    // The window's first list view asks Qt's accessibility bridge whether a screen reader
    // listens, and the bridge connects to the session bus for the answer: milliseconds the main
    // thread would wait while it builds the window. Where a bus runs, the connection is made
    // here on the second core, and the bridge finds it made. Where none runs, D-Bus would start
    // one with a child forked from the connecting thread; forked while the main thread builds
    // the window, that child can inherit a lock held at that moment and never return, leaving
    // the window unbuilt. That case stays with the bridge, which asks with the main thread
    // waiting. An ordinary thread, not a side thread: the connection starts Qt's D-Bus thread,
    // which lives as long as the program and would keep a side thread's restriction of cores.
    if (sessionBusRuns())
        sessionBus_ = std::jthread([] { QDBusConnection::sessionBus(); });
    QLoggingCategory::installFilter(previousFilter);
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMessagesLock);
        held = std::exchange(heldMessages, {});
    }
    for (const HeldMessage& message : held) {
        // The library messages that were held only for a failed start are dropped.
        if (message.category == LibraryCategory && !libraryDebugWanted)
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous != nullptr)
            previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

TApplication::~TApplication() = default;

bool sessionBusRuns() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.contains("autolaunch:");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The Qt application is ready once constructed; nothing is left to prepare.
void TApplication::Initialize() {}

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
        // The first form is the main window. Where the screen's free area is too small for it,
        // the program scales itself down; Qt takes a scale factor only when its application is
        // made, so the application is made again at that scale, and the window with it.
        if (forms_.size() == 1) {
            if (const std::optional<double> factor = shrinkingFactor(*forms_.front())) {
                forms_.clear();
                restartScaled(*factor);
                forms_.push_back(create());
            }
        }
    } catch (const std::exception& error) {
        failToStart(QStringLiteral("cannot create the window: ") + QString::fromUtf8(error.what()));
    }
}

std::optional<double> TApplication::shrinkingFactor(TForm& mainWindow) const {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr)
        return std::nullopt;
    const double ratio = mainWindow.devicePixelRatioF();
    const QSize available = screen->availableGeometry().size();
    // Where the free area leaves more room around the window than any window manager's frame
    // takes, the window fits whatever its frame, and the window manager need not be asked: the
    // question costs a window of its own and a wait before the first paint.
    if (!shrunkRatio(available, ratio, mainWindow.size(), AmpleFrame))
        return std::nullopt;
    const std::optional<double> fitting =
        shrunkRatio(available, ratio, mainWindow.size(), expectedFrame(mainWindow));
    if (!fitting)
        return std::nullopt;
    // The ratio is the desktop's scale times the factor the user gave Qt, if any.
    bool given = false;
    double factor = qEnvironmentVariable(ScaleFactorVariable).toDouble(&given);
    if (!given || factor <= 0)
        factor = 1;
    return factor * *fitting / ratio;
}

void TApplication::restartScaled(double factor) {
    const QString name = QCoreApplication::applicationName();
    const QString displayName = QGuiApplication::applicationDisplayName();
    const QString desktopFileName = QGuiApplication::desktopFileName();
    if (sessionBus_.joinable())
        sessionBus_.join();
    if (fontDatabase_.joinable())
        fontDatabase_.join();
    application_.reset();
    qputenv(ScaleFactorVariable, QByteArray::number(factor, 'g', 12));
    argumentCount_ = static_cast<int>(arguments_.size()) - 1;
    application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
    translations_.install();
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setApplicationDisplayName(displayName);
    QGuiApplication::setDesktopFileName(desktopFileName);
}

int TApplication::Run() {
    if (forms_.empty())
        return 0;
    forms_.front()->show();
    backingStoreFaulter_ = faultInBackingStore(*forms_.front());
    return QApplication::exec();
}
