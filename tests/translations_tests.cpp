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

TEST(Translations, TheFirstOfTheUsersLanguagesWithATranslationOrGerman) {
    // German is not listed, yet it must end the search: {"fr", "de", "en"} expects nothing, while
    // {"fr-FR", "fr", "en"} passes over French and reaches English.
    const QStringList translated{QStringLiteral("en")};
    const LanguageCase cases[] = {
        {"English", {"en-US"}, QLocale::English},
        {"English of another country", {"en-GB", "en"}, QLocale::English},
        {"German", {"de-DE", "de"}, std::nullopt},
        {"German before English", {"de", "en"}, std::nullopt},
        {"English before German", {"en", "de"}, QLocale::English},
        {"untranslated before English", {"fr-FR", "fr", "en"}, QLocale::English},
        {"untranslated before German", {"fr", "de", "en"}, std::nullopt},
        {"untranslated only", {"fr-FR", "fr"}, std::nullopt},
        {"C names no language", {"C", "en"}, QLocale::English},
        {"C alone", {"C"}, std::nullopt},
        {"no language at all", {}, std::nullopt},
    };
    for (const LanguageCase& c : cases) {
        const std::optional<QLocale> chosen = translatedLanguage(c.uiLanguages, translated);
        // A mismatch ends the whole test here, so *c.expected is read below only when it holds a
        // value.
        ASSERT_EQ(chosen.has_value(), c.expected.has_value()) << c.what;
        if (chosen) {
            EXPECT_EQ(chosen->language(), *c.expected) << c.what;
        }
    }
    EXPECT_FALSE(translatedLanguage({QStringLiteral("en")}, {}).has_value())
        << "no translation built in";
}
