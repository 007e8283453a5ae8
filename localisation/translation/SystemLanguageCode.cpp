/*
 * Cuts a locale code down to its lowercased language part and looks that up in a fixed table, so
 * the region never affects the result: "pt_BR" is searched as "pt".
 */
#include "localisation/translation/SystemLanguageCode.h"

#include <cctype>
#include <string_view>

namespace Scripts::Translation {

SystemLanguage SystemLanguageFromCode(const std::string& code) {
    std::string language;
    for (char c : code) {
        if (c == '-' || c == '_')
            break;
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 127 can become, hence the cast.
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Entry {
        std::string_view iso;
        SystemLanguage language;
    };
    static constexpr Entry kLanguages[] = {
        {"en", SystemLanguage::English},    {"de", SystemLanguage::German},   {"ru", SystemLanguage::Russian},
        {"fr", SystemLanguage::French},     {"es", SystemLanguage::Spanish},  {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese}, {"pl", SystemLanguage::Polish},   {"tr", SystemLanguage::Turkish},
        {"nl", SystemLanguage::Dutch},      {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
        {"zh", SystemLanguage::Chinese},
    };
    for (const Entry& e : kLanguages)
        if (e.iso == language)
            return e.language;
    // The whole part must match, so "eng" and an empty code both end here.
    return SystemLanguage::Unknown;
}

}  // namespace Scripts::Translation
