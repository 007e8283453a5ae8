#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Scripts::Translation {

// The current language and the texts of translation codes in it.
class ITranslationService {
public:
    virtual ~ITranslationService() = default;

    // Raised with the requested language code after every language change.
    virtual Engine::EventView<const std::string&> OnLanguageChanged() = 0;
    // Switches to the table's next language (wrapping); nothing when the current one is not in the table.
    virtual void ChangeLanguageToNext() = 0;
    // Switches to the table's previous language (wrapping); nothing when the current one is not in the table.
    virtual void ChangeLanguageToPrevious() = 0;
    // The text of code in the current language, or code itself when the language lacks it.
    virtual std::string GetTranslatedString(const std::string& code) const = 0;
    // The language code last chosen, exactly as requested.
    virtual const std::string& CurrentLanguageId() const = 0;
};

}  // namespace Scripts::Translation
