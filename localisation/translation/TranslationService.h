#pragma once

#include <string>

#include "localisation/translation/ITranslationService.h"
#include "localisation/translation/TranslationConfig.h"
#include "platform/core/Event.h"

namespace Engine {
struct ReloadedAssets;
}

namespace Scripts::Translation {

class TranslationService final : public ITranslationService {
public:
    // Stores the config and chooses the start language: the stored one, else the device's, else "en-us".
    void Construct(TranslationConfig& config);

    Engine::EventView<const std::string&> OnLanguageChanged() override { return _onLanguageChanged; }
    void ChangeLanguageToNext() override;
    void ChangeLanguageToPrevious() override;
    std::string GetTranslatedString(const std::string& code) const override;
    const std::string& CurrentLanguageId() const override { return _currentLanguageId; }

private:
    void ChangeLanguage(const std::string& languageCode);
    // True when the table has a column for the language.
    bool IsInTable(const std::string& languageCode);
    // Position of the current language in the table's list; -1 when absent.
    int CurrentLanguagePosition();
    // A reloaded table (under --watch): every label takes its text from the new one at once.
    void OnDataReloaded(const Engine::ReloadedAssets& reloaded);

    Engine::Event<const std::string&> _onLanguageChanged;
    TranslationConfig* _config = nullptr;
    std::string _currentLanguageId;
    const TranslationConfig::LanguageData* _currentLanguageData = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Translation
