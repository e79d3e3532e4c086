// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each row pairs a user's ordered language list with the result translatedLanguage must give; one
// loop checks the rows against a single list of translations, and a last call repeats an English
// user with that list empty.
struct LanguageCase {
    const char* what;
    QStringList uiLanguages;
    std::optional<QLocale::Language> expected; // nothing: the texts stay German
};

} // namespace

// The first of the user's languages that the program has, with German first keeping German;
// English for a user who names only languages the program lacks; German for the C locale, which
// names no language.
TEST(Translations, TheFirstOfTheUsersLanguagesTheProgramHasElseEnglishOrGermanForNone) {
    const QStringList translated{QStringLiteral("en")};
    const LanguageCase cases[] = {
        {"English", {"en-US"}, QLocale::English},
        {"English of another country", {"en-GB", "en-Latn-GB"}, QLocale::English},
        {"German", {"de-DE", "de-Latn-DE", "de"}, std::nullopt},
        {"German before English", {"de", "en"}, std::nullopt},
        {"English before German", {"en", "de"}, QLocale::English},
        {"untranslated before English", {"fr-FR", "fr", "en"}, QLocale::English},
        {"untranslated before German", {"fr", "fr-Latn-FR", "de", "de-DE"}, std::nullopt},
        {"untranslated only", {"fr-FR", "fr-Latn-FR", "fr"}, QLocale::English},
        {"two untranslated", {"fr", "it"}, QLocale::English},
        {"C names no language", {"C", "en"}, QLocale::English},
        {"C before an untranslated one", {"C", "fr"}, QLocale::English},
        {"C alone, as for LANG=C and POSIX", {"C"}, std::nullopt},
        {"POSIX alone", {"POSIX"}, std::nullopt},
        {"no language at all", {}, std::nullopt},
    };
    for (const LanguageCase& c : cases) {
        const std::optional<QLocale> chosen = translatedLanguage(c.uiLanguages, translated);
        ASSERT_EQ(chosen.has_value(), c.expected.has_value()) << c.what;
        if (chosen) {
            EXPECT_EQ(chosen->language(), *c.expected) << c.what;
        }
    }
}

// English stands in only where it is built in: without it the texts stay German, and another
// translation is not chosen for a user who does not read it.
TEST(Translations, EnglishStandsInOnlyWhereItIsBuiltIn) {
    const struct {
        const char* what;
        QStringList translated;
        QStringList uiLanguages;
        std::optional<QLocale::Language> expected;
    } cases[] = {
        {"no translation built in", {}, {"en"}, std::nullopt},
        {"no translation, untranslated user", {}, {"fr"}, std::nullopt},
        {"only another translation", {"nl"}, {"fr"}, std::nullopt},
        {"that translation for its reader", {"nl", "en"}, {"nl-NL"}, QLocale::Dutch},
        {"English among others", {"nl", "en"}, {"fr"}, QLocale::English},
    };
    for (const auto& c : cases) {
        const std::optional<QLocale> chosen = translatedLanguage(c.uiLanguages, c.translated);
        ASSERT_EQ(chosen.has_value(), c.expected.has_value()) << c.what;
        if (chosen) {
            EXPECT_EQ(chosen->language(), *c.expected) << c.what;
        }
    }
}
