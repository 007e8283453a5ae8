/*
 * Holds the current language and answers lookups from that language's map, which the config owns.
 * Construct must run first: it keeps the config and picks the start language from the stored code,
 * then the device's language, then "en-us". Choosing a language goes through ChangeLanguage, for
 * the start as for the next and previous steps. A reload of the table instead keeps the chosen
 * code and fetches its map anew.
 */
#include "localisation/translation/TranslationService.h"

#include <algorithm>

#include "localisation/translation/TranslationPrefsStrings.h"
#include "platform/app/IApplication.h"
#include "platform/assets/AssetReload.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Device.h"

namespace Scripts::Translation {

void TranslationService::Construct(TranslationConfig& config) {
    _config = &config;
    _connections.Add(Engine::AssetReload::Applied(),
                     [this](const Engine::ReloadedAssets& reloaded) { OnDataReloaded(reloaded); });
    // A language the table lacks would leave the language buttons with no place to step from, so
    // a stored or listed code that is not a column is passed over.
    if (Engine::PlayerPrefs::HasKey(TranslationPrefsStrings::LANG)) {
        const std::string stored = Engine::PlayerPrefs::GetString(TranslationPrefsStrings::LANG);
        if (IsInTable(stored)) {
            ChangeLanguage(stored);
            return;
        }
        Engine::Log::Warning("Translation: the stored language \"" + stored +
                             "\" is not in the table; choosing again");
    }
    const SystemLanguage device = SystemLanguageFromCode(Engine::Device::Application().SystemLanguage());
    for (const SystemLanguageCode& expected : _config->expectedLanguages) {
        // The list is read in order and the first usable entry wins; an entry whose code is not a
        // column gives way to a later one for the same language.
        if (expected.language == device && IsInTable(expected.code)) {
            ChangeLanguage(expected.code);
            return;
        }
    }
    // Not checked against the table, as "en-us" is also the column GetLanguageData falls back to.
    ChangeLanguage("en-us");
}

bool TranslationService::IsInTable(const std::string& languageCode) {
    const std::vector<std::string>& languages = _config->GetSupportedLanguages();
    return std::find(languages.begin(), languages.end(), languageCode) != languages.end();
}

void TranslationService::ChangeLanguage(const std::string& languageCode) {
    _currentLanguageId = languageCode;
    _currentLanguageData = &_config->GetLanguageData(languageCode);
    // The code and the map are both set before this, because labels fetch their texts through
    // GetTranslatedString while the event is raised.
    _onLanguageChanged.Raise(_currentLanguageId);
    Engine::PlayerPrefs::SetString(TranslationPrefsStrings::LANG, languageCode);
}

void TranslationService::OnDataReloaded(const Engine::ReloadedAssets& reloaded) {
    if (!reloaded.Contains(_config))
        return;
    // The language stays the one chosen (nothing is stored); a code the new table lacks reads as
    // "en-us", as a stale stored code does.
    _config->RebuildLanguageDatabase();
    // The rebuild replaced the maps, so the old pointer must not be used again; it is renewed
    // before listeners ask for texts.
    _currentLanguageData = &_config->GetLanguageData(_currentLanguageId);
    _onLanguageChanged.Raise(_currentLanguageId);
}

int TranslationService::CurrentLanguagePosition() {
    const std::vector<std::string>& languages = _config->GetSupportedLanguages();
    for (std::size_t k = 0; k < languages.size(); ++k)
        if (languages[k] == _currentLanguageId)
            return static_cast<int>(k);
    return -1;
}

void TranslationService::ChangeLanguageToNext() {
    const int k = CurrentLanguagePosition();
    // This also covers a table with no languages, so the remainder below never divides by zero.
    if (k < 0)
        return;
    const auto& languages = _config->GetSupportedLanguages();
    // With three languages, position 2 gives (2 + 1) % 3 = 0, the first again.
    ChangeLanguage(languages[(static_cast<std::size_t>(k) + 1) % languages.size()]);
}

void TranslationService::ChangeLanguageToPrevious() {
    const int k = CurrentLanguagePosition();
    if (k < 0)
        return;
    const auto& languages = _config->GetSupportedLanguages();
    // Position 0 is taken apart because subtracting 1 from an unsigned 0 would give a huge index.
    ChangeLanguage(k == 0 ? languages.back() : languages[static_cast<std::size_t>(k) - 1]);
}

std::string TranslationService::GetTranslatedString(const std::string& code) const {
    // A code without a row comes back as itself, but a row with an empty cell gives an empty text.
    if (_currentLanguageData)
        if (auto it = _currentLanguageData->find(code); it != _currentLanguageData->end())
            return it->second;
    return code;
}

}  // namespace Scripts::Translation
