/*
 * Turns locale names into lower-case language codes and picks the system language from the locale
 * variables.
 */
#include "platform/app/LanguageCode.h"

#include <cctype>

namespace Engine {

std::optional<std::string> NormalizeLanguageCode(std::string_view name) {
    // Cuts off the encoding or modifier: "de_DE.UTF-8" leaves "de_DE". With neither present, end
    // is npos and substr keeps the whole name.
    const std::size_t end = name.find_first_of(".@");
    const std::string_view language = name.substr(0, end);
    if (language.empty() || language == "C" || language == "POSIX")
        return std::nullopt;
    std::string code;
    code.reserve(language.size());
    for (const char c : language) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '_' || c == '-') {
            code.push_back('-');
        } else if (std::isalnum(u) != 0 && u < 0x80) {
            code.push_back(static_cast<char>(std::tolower(u)));
        } else {
            return std::nullopt;
        }
    }
    return code;
}

std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || value[0] == '\0')
            continue;
        // The first non-empty value ends the search even when it is unusable: LC_ALL "C" with LANG
        // "de_DE" gives the default code, not "de-de".
        return NormalizeLanguageCode(value).value_or(std::string(kDefaultLanguageCode));
    }
    return std::string(kDefaultLanguageCode);
}

}  // namespace Engine
