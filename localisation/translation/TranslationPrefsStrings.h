#pragma once

namespace Scripts::Translation {

struct TranslationPrefsStrings {
    // The language code last chosen (string).
    static constexpr const char* LANG = "LANG";
};

}  // namespace Scripts::Translation
