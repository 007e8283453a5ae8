#pragma once

#include <map>
#include <string>

#include "localisation/translation/ITranslationService.h"

namespace Scripts::LocalisationTest {

// A translation table in memory: codes it holds give their text, any other code gives itself.
class FakeTranslationService final : public Translation::ITranslationService {
public:
    std::map<std::string, std::string> texts;

    Engine::EventView<const std::string&> OnLanguageChanged() override { return _changed; }
    void ChangeLanguageToNext() override {}
    void ChangeLanguageToPrevious() override {}
    std::string GetTranslatedString(const std::string& code) const override {
        const auto it = texts.find(code);
        return it == texts.end() ? code : it->second;
    }
    const std::string& CurrentLanguageId() const override { return _language; }
    // Switches to another table, as a language change does, and tells the listeners.
    void ChangeLanguage(const std::string& language, std::map<std::string, std::string> table) {
        _language = language;
        texts = std::move(table);
        _changed.Raise(_language);
    }

private:
    Engine::Event<const std::string&> _changed;
    std::string _language = "en-us";
};

}  // namespace Scripts::LocalisationTest
