#pragma once

#include "localisation/translation/ITranslationService.h"
#include "localisation/translation/TranslationLanguageButton.h"

namespace Scripts::Translation {

// Steps to the table's next language on every click.
class TranslationNextLanguageButton final : public TranslationLanguageButton {
public:
    void OnButtonClicked() override { _translationService->ChangeLanguageToNext(); }
};

}  // namespace Scripts::Translation
