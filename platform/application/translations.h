// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The language of the program's texts: the first of the user's interface languages for which a
// translation is built in; English, where one is built in, when the user names languages but
// none the program has; or nothing, which leaves the texts in German, the language they are
// written in: where German comes before any translated language, or no language is named at all.
// "C" and "POSIX" name no language and are passed over, so the C locale keeps German.
std::optional<QLocale> translatedLanguage(const QStringList& uiLanguages,
                                          const QStringList& translated);

// The program's own texts and Qt's in the user's language: the translation built in under
// :/i18n/ as BASENAME_LANGUAGE.qm, and Qt's translation from the system's Qt, where it has one.
class TTranslations {
public:
    // Chooses the language from QLocale::system().uiLanguages(), which follows LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG, and loads the translations.
    void load(const QString& baseName);
    // Installs what was loaded into the Qt application, which uses it until it ends.
    void install();

private:
    QTranslator program_;
    QTranslator qt_;
};
