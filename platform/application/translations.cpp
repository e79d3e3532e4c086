// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where the build puts the program's compiled translations.
constexpr char TranslationsFolder[] = ":/i18n";

} // namespace

std::optional<QLocale> translatedLanguage(const QStringList& uiLanguages,
                                          const QStringList& translated) {
    bool named = false;
    for (const QString& name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::C)
            continue;
        if (wanted.language() == QLocale::German)
            return std::nullopt;
        named = true;
        for (const QString& language : translated) {
            if (QLocale(language).language() == wanted.language())
                return QLocale(language);
        }
    }
    // A user who reads none of the program's languages is more likely to read English than
    // German.
    if (named) {
        for (const QString& language : translated) {
            if (QLocale(language).language() == QLocale::English)
                return QLocale(language);
        }
    }
    return std::nullopt;
}

void TTranslations::load(const QString& baseName) {
    const QString prefix = baseName + u'_';
    QStringList translated;
    // Picked by hand: a name filter would compile a regular expression, which costs the start
    // more than the folder's few names.
    for (const QString& file : QDir(QString::fromLatin1(TranslationsFolder)).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(QStringLiteral(".qm")))
            translated.append(file.mid(prefix.size()).chopped(3));
    const std::optional<QLocale> language =
        translatedLanguage(QLocale::system().uiLanguages(), translated);
    const QLocale shown = language.value_or(QLocale(QLocale::German));
    if (language)
        (void)program_.load(shown, baseName, QStringLiteral("_"),
                            QString::fromLatin1(TranslationsFolder));
    // Qt's own texts, such as the buttons of a message box, where the system has them.
    (void)qt_.load(shown, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void TTranslations::install() {
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
}
