#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "localisation/translation/SystemLanguageCode.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"

namespace Scripts::Translation {

// The translation table (semicolon-separated: a header of language codes, then one row per
// translation code) and which column serves which device language.
class TranslationConfig final : public Engine::Asset {
public:
    using LanguageData = std::map<std::string, std::string>;

    Engine::TextAsset translationCSV;
    std::vector<SystemLanguageCode> expectedLanguages;

    template <class V>
    void Describe(V& v) {
        v.Field("translationCSV", translationCSV);
        v.Field("expectedLanguages", expectedLanguages);
    }

    // The texts of one language by translation code; the "en-us" texts when the table lacks it.
    const LanguageData& GetLanguageData(const std::string& languageKey);
    // The table's language codes in header order.
    const std::vector<std::string>& GetSupportedLanguages();

    void OnLoaded(const ErrorSink& error) override;
    // Builds the database again from the table as it now stands (after a reload of the data folder
    // gave it a new text); references from the earlier GetLanguageData are no longer valid.
    void RebuildLanguageDatabase() { InitializeLanguageDatabase(); }

    // The first way text breaks the table's format, as "line N: problem" (lines counted from 1);
    // empty when the table is sound.
    static std::optional<std::string> FindFormatError(const std::string& text);

private:
    void InitializeLanguageDatabase();

    std::optional<std::map<std::string, LanguageData>> _languageDatabase;
    std::vector<std::string> _supportedLanguages;
};

}  // namespace Scripts::Translation
