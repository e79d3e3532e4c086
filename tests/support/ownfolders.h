// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// Gives the test process a home and data, configuration and cache directories of its own, so
// that tests run side by side never see each other's kept progress or settings, nor the user's.
// Made before the application object, which reads them; removed with the process's end.
class OwnFolders {
public:
    OwnFolders() {
        if (!home_.isValid()) {
            std::fprintf(stderr, "no temporary directory: %s\n", qPrintable(home_.errorString()));
            std::exit(1);
        }
#ifdef Q_OS_WIN
        // Windows' folders come from the user's profile, not from variables; the application's
        // folders in it are named after its organization, one per process here.
        QCoreApplication::setOrganizationName(
            QStringLiteral("mq-test-%1").arg(QCoreApplication::applicationPid()));
#else
        set("HOME", home_.path());
        set("XDG_DATA_HOME", home_.filePath(QStringLiteral(".local/share")));
        set("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")));
        set("XDG_CACHE_HOME", home_.filePath(QStringLiteral(".cache")));
#endif
    }

#ifdef Q_OS_WIN
    ~OwnFolders() {
        for (const auto location :
             {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation}) {
            QDir organization(QStandardPaths::writableLocation(location));
            if (organization.cdUp())
                organization.removeRecursively();
        }
    }
#endif

    OwnFolders(const OwnFolders&) = delete;
    OwnFolders& operator=(const OwnFolders&) = delete;

private:
    static void set(const char* name, const QString& directory) {
        QDir().mkpath(directory);
        qputenv(name, QFile::encodeName(directory));
    }

    QTemporaryDir home_;
};
