// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What Qt reads to choose its platform plugin when the application is made, as Qt documents it.
struct PlatformEnvironment {
    // The -platform option of the command line, which comes before QT_QPA_PLATFORM.
    QByteArray commandLinePlatform;
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray display;        // the -display option, else DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray waylandSocket;  // WAYLAND_SOCKET, a connection handed down by the compositor
    QString runtimeDirectory;  // XDG_RUNTIME_DIR, where a compositor's socket lies
    // The folders that hold platform plugins: QT_QPA_PLATFORM_PLUGIN_PATH, and the platforms
    // folder of each of QT_PLUGIN_PATH's folders and of Qt's own plugin folder.
    QStringList pluginFolders;

    // The process's command line and environment.
    static PlatformEnvironment ofProcess(int argc, char** argv);
};

// The platform that the Qt application will start on, or why it cannot open a window.
struct PlatformChoice {
    // The platform plugin's name; empty where Qt's default cannot be known beforehand.
    QString name;
    // One sentence for the user where no platform can open a window, empty where Qt tries.
    QString failure;
};

// Qt tries the platforms it is given in their order, separated by ';', each name followed by its
// options after ':'. Without a choice Qt starts on X11, and tries Wayland first in a Wayland
// session. A platform fails here where its plugin is not installed, or where it is X11 or
// Wayland and there is no display to connect to; every other platform, and a display that is
// named but does not answer, is left to Qt, which then tells its own reason.
PlatformChoice choosePlatform(const PlatformEnvironment& environment);
