// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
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
        set("HOME", home_.path());
        set("XDG_DATA_HOME", home_.filePath(QStringLiteral(".local/share")));
        set("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")));
        set("XDG_CACHE_HOME", home_.filePath(QStringLiteral(".cache")));
    }

private:
    static void set(const char* name, const QString& directory) {
        QDir().mkpath(directory);
        qputenv(name, QFile::encodeName(directory));
    }

    QTemporaryDir home_;
};
