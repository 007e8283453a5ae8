#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The language assumed when the system names none we can use.
inline constexpr std::string_view kDefaultLanguageCode = "en-us";

// A locale or language name as a lower-case code: "de_DE.UTF-8" and "de_DE@euro" give "de-de",
// "pt-BR" gives "pt-br", "fr" stays "fr". Nullopt for "C", "POSIX", an empty name, or one with
// characters other than letters, digits, '-' and '_' before its encoding.
std::optional<std::string> NormalizeLanguageCode(std::string_view name);

// The system language from the locale variables, each null when unset: the first set and
// non-empty of LC_ALL, LC_MESSAGES and LANG decides, as for the C library; the default code when
// none is set or the one that decides is unusable.
std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace Engine
