// The translation table as the game reads it: the format check first, then, for a table the check
// passes, the translation service started on a stored language and stepped with the language
// buttons. The first input line is the stored language, the rest is the table text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "localisation/translation/TranslationConfig.h"
#include "localisation/translation/TranslationService.h"
#include "platform/app/HeadlessApplication.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Device.h"

using namespace Scripts::Translation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    static Engine::SqlitePrefsStore store(":memory:");
    static Engine::HeadlessApplication application("de-de");
    Engine::PlayerPrefs::SetStore(&store);
    Engine::Device::Set(&application, nullptr, nullptr);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\n');
    const std::string stored = cut == std::string::npos ? std::string() : input.substr(0, cut);
    TranslationConfig config;
    config.translationCSV.text = cut == std::string::npos ? input : input.substr(cut + 1);
    config.expectedLanguages = {{SystemLanguage::German, "de-de"}};
    if (TranslationConfig::FindFormatError(config.translationCSV.text))
        return 0;
    Engine::PlayerPrefs::DeleteKey("LANG");
    if (!stored.empty())
        Engine::PlayerPrefs::SetString("LANG", stored);
    TranslationService service;
    service.Construct(config);
    const auto& languages = config.GetSupportedLanguages();
    const auto inTable = [&] {
        for (const auto& l : languages)
            if (l == service.CurrentLanguageId())
                return true;
        return false;
    };
    // The buttons must always step through the table's languages, whatever was stored.
    for (std::size_t i = 0; i < languages.size() + 1; ++i) {
        service.ChangeLanguageToNext();
        if (!inTable())
            __builtin_trap();  // a language the buttons cannot step from
    }
    service.ChangeLanguageToPrevious();
    if (!inTable())
        __builtin_trap();
    (void)service.GetTranslatedString("PLAY");
    Engine::Device::Set(nullptr, nullptr, nullptr);
    Engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}
