// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program decides before its Qt application is made: the platform Qt will start on or
// why it cannot, the scale Qt will give an X11 desktop, and the scale at which the main window
// fits the desktop's work area.
#include "qtplatform.h"
#include "screenfit.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct ScaleCase {
    const char* what;
    int dpi; // Xft.dpi, or a Windows monitor's DPI
    ScaleEnvironment environment;
    std::optional<DesktopScale> expected;
};

// Each variable alone, as Qt's high-DPI documentation describes it.
ScaleEnvironment scaleFactor(const char* value) {
    ScaleEnvironment environment;
    environment.scaleFactor = value;
    return environment;
}
ScaleEnvironment rounding(const char* policy) {
    ScaleEnvironment environment;
    environment.roundingPolicy = policy;
    return environment;
}

} // namespace

TEST(DesktopScale, FromXftDpiAndTheUsersQtVariablesAsQtTakesThem) {
    ScaleEnvironment highDpiOff;
    highDpiOff.enableHighDpiScaling = "0";
    ScaleEnvironment highDpiOffScaled = highDpiOff;
    highDpiOffScaled.scaleFactor = "1.5";
    ScaleEnvironment highDpiOn;
    highDpiOn.enableHighDpiScaling = "1";
    ScaleEnvironment fontDpi;
    fontDpi.fontDpi = "192";
    ScaleEnvironment screenFactors;
    screenFactors.screenScaleFactors = "1.5";
    ScaleEnvironment physicalDpi;
    physicalDpi.usePhysicalDpi = "1";
    ScaleEnvironment noPhysicalDpi;
    noPhysicalDpi.usePhysicalDpi = "0";

    const std::vector<ScaleCase> cases{
        {"nothing set", 0, {}, DesktopScale{1, 1}},
        {"Xft.dpi 144", 144, {}, DesktopScale{1.5, 1}},
        {"Xft.dpi 120", 120, {}, DesktopScale{1.25, 1}},
        {"Xft.dpi below 96: never below 1", 72, {}, DesktopScale{1, 1}},
        {"QT_SCALE_FACTOR on top", 144, scaleFactor("1.5"), DesktopScale{1.5, 1.5}},
        {"QT_SCALE_FACTOR that is no number counts for none", 96, scaleFactor("big"),
         DesktopScale{1, 1}},
        {"QT_SCALE_FACTOR of 0 is left to the user", 96, scaleFactor("0"), std::nullopt},
        {"negative QT_SCALE_FACTOR is left to the user", 96, scaleFactor("-1"), std::nullopt},
        {"rounded", 144, rounding("Round"), DesktopScale{2, 1}},
        {"policy names in any case", 144, rounding("round"), DesktopScale{2, 1}},
        {"rounded down", 144, rounding("Floor"), DesktopScale{1, 1}},
        {"rounded up", 120, rounding("Ceil"), DesktopScale{2, 1}},
        {"rounded up from .75", 168, rounding("RoundPreferFloor"), DesktopScale{2, 1}},
        {"rounded down below .75", 144, rounding("RoundPreferFloor"), DesktopScale{1, 1}},
        {"passed through", 144, rounding("PassThrough"), DesktopScale{1.5, 1}},
        {"an unknown policy passes through", 144, rounding("Nearest"), DesktopScale{1.5, 1}},
        {"QT_FONT_DPI before Xft.dpi", 96, fontDpi, DesktopScale{2, 1}},
        {"high-DPI scaling off", 192, highDpiOff, DesktopScale{1, 1}},
        {"high-DPI scaling off, QT_SCALE_FACTOR still on", 192, highDpiOffScaled,
         DesktopScale{1, 1.5}},
        {"high-DPI scaling on", 192, highDpiOn, DesktopScale{2, 1}},
        {"each screen's factor given", 96, screenFactors, std::nullopt},
        {"physical DPI asked for", 96, physicalDpi, std::nullopt},
        {"physical DPI not asked for", 144, noPhysicalDpi, DesktopScale{1.5, 1}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DesktopScale> scale = x11DesktopScale(c.dpi, c.environment);
        ASSERT_EQ(scale.has_value(), c.expected.has_value());
        if (scale) {
            EXPECT_DOUBLE_EQ(scale->desktop, c.expected->desktop);
            EXPECT_DOUBLE_EQ(scale->user, c.expected->user);
        }
    }
}

// A Windows monitor's scale follows the same rules, but QT_FONT_DPI is for X11 alone.
TEST(DesktopScale, FromAWindowsMonitorsDpiWhichQtFontDpiLeavesAlone) {
    ScaleEnvironment fontDpi;
    fontDpi.fontDpi = "192";
    const std::vector<ScaleCase> cases{
        {"100 %", 96, {}, DesktopScale{1, 1}},
        {"150 %", 144, {}, DesktopScale{1.5, 1}},
        {"175 % rounded", 168, rounding("Round"), DesktopScale{2, 1}},
        {"QT_FONT_DPI does not count", 120, fontDpi, DesktopScale{1.25, 1}},
        {"QT_SCALE_FACTOR on top", 144, scaleFactor("2"), DesktopScale{1.5, 2}},
        {"no DPI told", 0, {}, DesktopScale{1, 1}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DesktopScale> scale = windowsDesktopScale(c.dpi, c.environment);
        ASSERT_TRUE(scale.has_value());
        EXPECT_DOUBLE_EQ(scale->desktop, c.expected->desktop);
        EXPECT_DOUBLE_EQ(scale->user, c.expected->user);
    }
}

TEST(StartScale, TheFactorAtWhichTheWindowFitsAskingForTheFrameOnlyWhereItMatters) {
    struct Case {
        const char* what;
        DesktopScale scale;
        QSize workArea; // device pixels
        std::optional<QSize> frame;
        bool frameAsked;
        std::optional<double> expected;
    };
    const QSize client(1008, 695);
    const QSize openbox(2, 21);
    const std::vector<Case> cases{
        // 1048 device pixels at 1.5 are 699 logical ones: the window shrinks to 1.47.
        {"full HD at 150 % by QT_SCALE_FACTOR, top panel",
         {1, 1.5},
         {1920, 1048},
         openbox,
         true,
         1.47},
        // The same ratio where the desktop gives 1.5: Qt's factor shrinks it on top.
        {"full HD at 150 % by Xft.dpi, top panel",
         {1.5, 1},
         {1920, 1048},
         openbox,
         true,
         1.47 / 1.5},
        {"full HD at 100 %: room for any frame",
         {1, 1},
         {1920, 1036},
         openbox,
         false,
         std::nullopt},
        {"twice as many pixels at 200 %: room for any frame",
         {2, 1},
         {3840, 2072},
         openbox,
         false,
         std::nullopt},
        // At 1 there is nothing to shrink to: Qt paints its widgets whole only from 1 up.
        {"a laptop at 100 % too small", {1, 1}, {1280, 688}, openbox, false, std::nullopt},
        // 1070 device pixels at 1.5 are at least 1069: 21 for the frame leave room for the
        // 1043 of the client area, 300 would not.
        {"room for this frame, not for any", {1, 1.5}, {1920, 1070}, openbox, true, std::nullopt},
        // 1069 - 30 = 1039 pixels hold 695 logical ones at up to 1.495.
        {"room for a smaller frame only", {1, 1.5}, {1920, 1070}, QSize(2, 30), true, 1.49},
        // Without a frame known, the client area alone fits at 1.5.
        {"frame unknown", {1, 1.5}, {1920, 1048}, std::nullopt, true, std::nullopt},
        // Qt's factor undoes the user's 1.5 down to a ratio of 1.
        {"too small even at 1", {1, 1.5}, {1280, 688}, openbox, true, 1.0},
        {"no work area", {1, 1.5}, {}, openbox, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        const std::optional<double> factor = fittingScaleFactor(c.scale, c.workArea, client, [&] {
            asked = true;
            return c.frame;
        });
        EXPECT_EQ(asked, c.frameAsked);
        ASSERT_EQ(factor.has_value(), c.expected.has_value());
        if (factor) {
            EXPECT_DOUBLE_EQ(*factor, *c.expected);
            // At that factor the window fits, or is as small as it can be.
            const double ratio = c.scale.desktop * *factor;
            const QSize area(qRound(c.workArea.width() / ratio),
                             qRound(c.workArea.height() / ratio));
            EXPECT_FALSE(shrunkRatio(area, ratio, client, c.frame.value_or(QSize(0, 0))))
                << "does not fit at " << ratio;
        }
    }
}

// A Qt built as shared libraries finds its platforms as plugin files, which the program looks for
// before Qt starts; a static Qt has them linked into the program.
#ifndef QT_STATIC
namespace {

// A folder of platform plugins: files named as Qt names its plugins, and Qt's offscreen
// plugin under a name of its own, which only its metadata tells.
class PlatformChoiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plugins_.isValid() && runtime_.isValid());
        for (const char* name : {"libqxcb.so", "libqwayland.so"}) {
            QFile file(plugins_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("no library") > 0);
        }
        const QString offscreen = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                  QStringLiteral("/platforms/libqoffscreen.so");
        ASSERT_TRUE(QFile::copy(offscreen, plugins_.filePath(QStringLiteral("libheadless.so"))));
        environment_.pluginFolders = {plugins_.path()};
        environment_.runtimeDirectory = runtime_.path();
    }

    // A compositor's socket, as a file of that name in the runtime folder.
    void offerWayland(const QString& name) {
        QFile socket(runtime_.filePath(name));
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    }

    QTemporaryDir plugins_;
    QTemporaryDir runtime_;
    PlatformEnvironment environment_;
};

} // namespace

TEST_F(PlatformChoiceTest, TheFirstPlatformWithItsPluginAndADisplayInQtsOrder) {
    struct Case {
        const char* what;
        QByteArray commandLine, qpa, session, display, waylandDisplay, waylandSocket;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"X11 asked for", "", "xcb", "", ":0", "", "", "xcb"},
        {"X11 by default", "", "", "", ":0", "", "", "xcb"},
        {"X11 by default in an X11 session", "", "", "x11", ":0", "wayland-0", "", "xcb"},
        {"Wayland first in a Wayland session", "", "", "wayland", ":0", "wayland-0", "", "wayland"},
        {"X11 next in a Wayland session without a compositor", "", "", "wayland", ":0", "wayland-9",
         "", "xcb"},
        {"Wayland through a socket handed down", "", "wayland", "", "", "", "5", "wayland"},
        {"options after the name", "", "xcb:nograb", "", ":0", "", "", "xcb"},
        {"names in any case", "", "XCB", "", ":0", "", "", "XCB"},
        {"the next in the list where the first is not installed", "", "xcbb;offscreen:size=9", "",
         "", "", "", "offscreen"},
        {"a plugin known by its metadata, no display needed", "", "offscreen", "", "", "", "",
         "offscreen"},
        {"the command line before the environment", "offscreen", "xcb", "", "", "", "",
         "offscreen"},
        {"no name at all leaves the default to Qt", "", ";", "", "", "", "", ""},
    };
    offerWayland(QStringLiteral("wayland-0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlatformEnvironment environment = environment_;
        environment.commandLinePlatform = c.commandLine;
        environment.qpaPlatform = c.qpa;
        environment.sessionType = c.session;
        environment.display = c.display;
        environment.waylandDisplay = c.waylandDisplay;
        environment.waylandSocket = c.waylandSocket;
        const PlatformChoice choice = choosePlatform(environment);
        EXPECT_EQ(choice.failure, QString());
        EXPECT_EQ(choice.name, QString::fromLatin1(c.expected));
    }
}

TEST_F(PlatformChoiceTest, WaylandWhereItsCompositorsSocketIs) {
    offerWayland(QStringLiteral("wayland-1"));
    const QString elsewhere = QDir(runtime_.path()).filePath(QStringLiteral("wayland-1"));
    struct Case {
        const char* what;
        QByteArray waylandDisplay;
        QString runtime;
        bool reachable;
    };
    const std::vector<Case> cases{
        {"by name in the runtime folder", "wayland-1", runtime_.path(), true},
        {"by its path", elsewhere.toLocal8Bit(), QString(), true},
        {"no socket of that name", "wayland-2", runtime_.path(), false},
        {"unnamed: wayland-0, which is not there", "", runtime_.path(), false},
        {"no runtime folder", "wayland-1", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlatformEnvironment environment = environment_;
        environment.qpaPlatform = "wayland";
        environment.waylandDisplay = c.waylandDisplay;
        environment.runtimeDirectory = c.runtime;
        const PlatformChoice choice = choosePlatform(environment);
        EXPECT_EQ(choice.name, c.reachable ? QStringLiteral("wayland") : QString());
        EXPECT_EQ(choice.failure.isEmpty(), c.reachable) << choice.failure.toStdString();
    }
}

TEST_F(PlatformChoiceTest, OneSentenceWhereNoPlatformCanOpenAWindow) {
    struct Case {
        const char* what;
        QByteArray qpa, session;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"X11 without a display", "xcb", "", "no display to connect to (is DISPLAY set?)"},
        {"the default without a display", "", "", "no display to connect to (is DISPLAY set?)"},
        {"Wayland without a compositor", "wayland", "",
         "no display to connect to (is WAYLAND_DISPLAY set?)"},
        {"a Wayland session without either", "", "wayland",
         "no display to connect to (is WAYLAND_DISPLAY or DISPLAY set?)"},
        // The plugins there are, as their metadata names them.
        {"a mistyped platform", "xcbb", "",
         "the Qt platform plugin \"xcbb\" is not installed (installed: offscreen)"},
        {"a display is the likelier want", "wayland-egl;xcb", "",
         "no display to connect to (is DISPLAY set?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlatformEnvironment environment = environment_;
        environment.qpaPlatform = c.qpa;
        environment.sessionType = c.session;
        const PlatformChoice choice = choosePlatform(environment);
        EXPECT_EQ(choice.name, QString());
        EXPECT_EQ(choice.failure, QString::fromLatin1(c.expected));
    }
}

#else

// The platforms linked in are there without any plugin folder, and a name that none of them
// offers is told with those that are linked in.
TEST(StaticPlatformChoice, ThePlatformsLinkedInAreFoundAndNamed) {
    const auto asked = [](const QByteArray& platforms) {
        PlatformEnvironment environment;
        environment.qpaPlatform = platforms;
        return choosePlatform(environment);
    };
    const PlatformChoice linked = asked("windows");
    EXPECT_EQ(linked.name, QStringLiteral("windows"));
    EXPECT_EQ(linked.failure, QString());
    EXPECT_EQ(asked("xcb;windows").name, QStringLiteral("windows"));
    const PlatformChoice missing = asked("xcbb");
    EXPECT_EQ(missing.name, QString());
    EXPECT_EQ(
        missing.failure,
        QStringLiteral("the Qt platform plugin \"xcbb\" is not installed (installed: windows)"));
}

#endif
