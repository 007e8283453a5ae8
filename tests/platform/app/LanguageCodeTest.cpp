/*
 * Checks how locale names turn into language codes and which of three locale variables supplies
 * the name. The first step yields no code for names without a usable language, and the second then
 * falls back to "en-us".
 */
#include "platform/app/LanguageCode.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageCodeTest, LocaleNamesBecomeLowerCaseCodes) {
    struct Case {
        const char* name;
        std::optional<std::string> code;
    };
    // "de_DE.UTF-8" loses its codeset, "_" becomes "-" and the letters go to lower case: "de-de".
    // An "@euro" modifier is dropped too.
    const Case cases[] = {
        {"de_DE.UTF-8", "de-de"},
        {"de_DE@euro", "de-de"},
        {"en_US", "en-us"},
        {"pt-BR", "pt-br"},
        {"fr", "fr"},
        {"EN-us", "en-us"},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {".UTF-8", std::nullopt},
        {"de DE", std::nullopt},
        {"../x", std::nullopt},
        {"fr_FR;rm", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::NormalizeLanguageCode(c.name), c.code) << c.name;
}

TEST(LanguageCodeTest, FirstSetLocaleVariableDecides) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // A null or empty variable is passed over, so {"", "", "es_ES.UTF-8"} gives "es-es".
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr-fr"},
        {nullptr, "de_DE.UTF-8", "es_ES.UTF-8", "de-de"},
        {"", "", "es_ES.UTF-8", "es-es"},
        {nullptr, nullptr, nullptr, "en-us"},
        // "C" set in LC_ALL overrides LANG, as it does for every other program.
        {"C", nullptr, "de_DE.UTF-8", "en-us"},
    };
    for (const Case& c : cases) {
        // Null pointers are printed as "-", because a null C string must not be streamed.
        EXPECT_EQ(Engine::LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

}  // namespace
