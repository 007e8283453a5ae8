#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/reflect/EnumInfo.h"

namespace Scripts::Translation {

// Device languages the game tells apart; the device reports a code such as "de-at", read by its
// language part.
enum class SystemLanguage {
    Unknown,
    English,
    German,
    Russian,
    French,
    Spanish,
    Italian,
    Portuguese,
    Polish,
    Turkish,
    Dutch,
    Japanese,
    Korean,
    Chinese,
};

// The device language of a code such as "en-us" or "pt_BR" (case ignored); Unknown when not listed.
SystemLanguage SystemLanguageFromCode(const std::string& code);

// Which table column serves a device language.
struct SystemLanguageCode {
    SystemLanguage language = SystemLanguage::English;
    std::string code = "en-us";

    template <class V>
    void Describe(V& v) {
        v.Field("language", language);
        v.Field("code", code);
    }
};

}  // namespace Scripts::Translation

template <>
struct Engine::EnumInfo<Scripts::Translation::SystemLanguage> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 14> values{{
            {0, "Unknown"},
            {1, "English"},
            {2, "German"},
            {3, "Russian"},
            {4, "French"},
            {5, "Spanish"},
            {6, "Italian"},
            {7, "Portuguese"},
            {8, "Polish"},
            {9, "Turkish"},
            {10, "Dutch"},
            {11, "Japanese"},
            {12, "Korean"},
            {13, "Chinese"},
        }};
        return values;
    }
};
