#pragma once

#include "localisation/translation/ITranslationService.h"
#include "localisation/translation/TranslationLanguageButton.h"

namespace Scripts::Translation {

// Steps to the table's previous language on every click.
class TranslationPreviousLanguageButton final : public TranslationLanguageButton {
public:
    void OnButtonClicked() override { _translationService->ChangeLanguageToPrevious(); }
};

}  // namespace Scripts::Translation
