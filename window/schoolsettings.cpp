// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schoolsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace school {

namespace {

// The names are fixed, whatever the running program calls itself, so that one file serves
// every way the program is started.
const QString Organization = QStringLiteral("magisches-quadrat");
const QString Application = QStringLiteral("magisches-quadrat");

std::unique_ptr<QSettings> systemSettings() {
#ifdef Q_OS_WIN
    // An .ini beside the program is what a school can hand out with a copied program folder.
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(Application + QStringLiteral(".ini"));
    if (QFileInfo::exists(besideProgram))
        return std::make_unique<QSettings>(besideProgram, QSettings::IniFormat);
#endif
    // The registry on Windows; elsewhere a text file in the INI format, named .conf.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
                                       Organization, Application);
}

} // namespace

bool solutionsShown() {
    const std::unique_ptr<QSettings> settings = systemSettings();
    // The system scope alone: a user's file under the same names is not consulted.
    settings->setFallbacksEnabled(false);
    return settings->value(QString::fromLatin1(SolutionsShownKey), true).toBool();
}

} // namespace school
