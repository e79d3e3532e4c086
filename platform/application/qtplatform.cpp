// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtplatform.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <QtGui/qtguiglobal.h>

#include <cstring>

namespace {

// The value after a Qt option on the command line; Qt takes its options with one dash or two.
QByteArray optionValue(int argc, char** argv, const char* option) {
    // Stops one short of argc so that argv[i + 1] is an argument; an option standing last without
    // a value counts as not given. With repeats the first one wins.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument == nullptr)
            break;
        // Dropping one dash turns "--platform" into "-platform", so callers pass the option with a
        // single dash.
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, option) == 0)
            return argv[i + 1];
    }
    return {};
}

// A missing or wrongly typed level turns into an empty object or array, so a file without plugin
// metadata yields an empty list, not an error.
QStringList metaDataKeys(const QJsonObject& metaData) {
    QStringList keys;
    for (const QJsonValue key : metaData.value(QLatin1String("MetaData"))
                                    .toObject()
                                    .value(QLatin1String("Keys"))
                                    .toArray())
        keys.append(key.toString());
    return keys;
}

// The names under which a plugin file offers platforms, read from the file without loading it.
QStringList pluginKeys(const QString& file) {
    return metaDataKeys(QPluginLoader(file).metaData());
}

// The platforms linked into the program, as a static Qt links them.
QStringList staticPlatforms() {
    QStringList keys;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        // The static plugins can be of many kinds, so only those with the platform interface
        // count. Matching the start of the IID leaves its version suffix out of the comparison.
        const QJsonObject metaData = plugin.metaData();
        if (metaData.value(QLatin1String("IID"))
                .toString()
                .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactory")))
            keys += metaDataKeys(metaData);
    }
    return keys;
}

QFileInfoList pluginFiles(const QStringList& folders) {
    QFileInfoList files;
    for (const QString& folder : folders)
        files += QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files);
    return files;
}

bool pluginInstalled(const QStringList& folders, const QString& name) {
    if (staticPlatforms().contains(name, Qt::CaseInsensitive))
        return true;
    // Qt's own plugins are named after the platform they offer, which spares reading them.
    for (const QString& folder : folders) {
        // For "XCB" in /p/platforms this looks for /p/platforms/libqxcb.so. Only the file's
        // existence is checked.
        if (QFileInfo::exists(folder + QStringLiteral("/libq") + name.toLower() +
                              QStringLiteral(".so")))
            return true;
    }
    // Slower fallback for a platform whose name differs from its file's: reads the metadata of one
    // file after another until a key matches.
    for (const QFileInfo& file : pluginFiles(folders)) {
        if (pluginKeys(file.filePath()).contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString installedPlatforms(const QStringList& folders) {
    QStringList names = staticPlatforms();
    for (const QFileInfo& file : pluginFiles(folders))
        names += pluginKeys(file.filePath());
    // The same platform can turn up in several folders, or both linked in and as a file.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

bool waylandReachable(const PlatformEnvironment& environment) {
    // As the Wayland client library looks for the compositor: a socket handed down, else the
    // display's socket, by its path or by its name in the runtime folder (wayland-0 unnamed).
    if (!environment.waylandSocket.isEmpty())
        return true;
    const QString name = environment.waylandDisplay.isEmpty()
                             ? QStringLiteral("wayland-0")
                             : QString::fromLocal8Bit(environment.waylandDisplay);
    // An absolute path stands alone; a bare name needs the runtime folder, so "wayland-1" with
    // /run/user/1000 becomes /run/user/1000/wayland-1.
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    return !environment.runtimeDirectory.isEmpty() &&
           QFileInfo::exists(environment.runtimeDirectory + u'/' + name);
}

QByteArray defaultPlatforms(const QByteArray& sessionType) {
#if QT_CONFIG(xcb)
    // The order matters: choosePlatform takes the first usable entry, so a Wayland session falls
    // back to xcb.
    return sessionType == "wayland" ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb");
#else
    // A Qt without X11 has a default of its own build.
    (void)sessionType;
    return {};
#endif
}

} // namespace

// Must see the arguments before the Qt application object is constructed, since that removes the
// options it recognises from argv.
PlatformEnvironment PlatformEnvironment::ofProcess(int argc, char** argv) {
    PlatformEnvironment environment;
    environment.commandLinePlatform = optionValue(argc, argv, "-platform");
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.display = optionValue(argc, argv, "-display");
    if (environment.display.isEmpty())
        environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.waylandSocket = qgetenv("WAYLAND_SOCKET");
    environment.runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // This folder is searched first and as it stands, while the general plugin paths below get
    // "/platforms" appended.
    const QString platformPluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformPluginPath.isEmpty())
        environment.pluginFolders.append(platformPluginPath);
    // Skipping empty parts keeps an unset variable from adding a bare "/platforms" at the file
    // system's root.
    QStringList pluginPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    pluginPaths.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& path : pluginPaths)
        environment.pluginFolders.append(path + QStringLiteral("/platforms"));
    return environment;
}

// The result has three forms: a name without a message for the first usable platform, a message
// without a name when all failed, and both empty when no platform was named. The command line goes
// before the environment, and that before the default.
PlatformChoice choosePlatform(const PlatformEnvironment& environment) {
    QByteArray platforms = environment.commandLinePlatform;
    if (platforms.isEmpty())
        platforms = environment.qpaPlatform;
    if (platforms.isEmpty())
        platforms = defaultPlatforms(environment.sessionType);

    QString missingPlugin;
    QStringList missingDisplays;
    bool anyName = false;
    for (const QByteArray& entry : platforms.split(';')) {
        // Anything after a colon is the plugin's own options: "xcb:a=b" is checked, and returned,
        // as "xcb".
        const QString name = QString::fromLocal8Bit(entry.split(':').front()).trimmed();
        if (name.isEmpty())
            continue;
        anyName = true;
        // The plugin is checked before the display, so a missing display is noted only for
        // platforms that are installed.
        if (!pluginInstalled(environment.pluginFolders, name)) {
            if (missingPlugin.isEmpty())
                missingPlugin = name;
            continue;
        }
        if (name.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0 &&
            environment.display.isEmpty()) {
            missingDisplays.append(QStringLiteral("DISPLAY"));
            continue;
        }
        if (name.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive) &&
            !waylandReachable(environment)) {
            missingDisplays.append(QStringLiteral("WAYLAND_DISPLAY"));
            continue;
        }
        return {name, {}};
    }
    if (!anyName)
        return {};
    // Every platform failed: a missing display is what users meet most, whatever else failed.
    missingDisplays.removeDuplicates();
    // If "wayland;xcb" fails on both displays, the message asks "is WAYLAND_DISPLAY or DISPLAY
    // set?".
    if (!missingDisplays.isEmpty())
        return {{},
                QStringLiteral("no display to connect to (is %1 set?)")
                    .arg(missingDisplays.join(QStringLiteral(" or ")))};
    // At least one name was given and no display was missing, so missingPlugin holds the first
    // name without a plugin.
    return {{},
            QStringLiteral("the Qt platform plugin \"%1\" is not installed (installed: %2)")
                .arg(missingPlugin, installedPlatforms(environment.pluginFolders))};
}
