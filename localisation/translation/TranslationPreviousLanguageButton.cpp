/*
 * Turns clicks on the button beside it into steps to the previous language, wrapping before the
 * first.
 */
#include "localisation/translation/TranslationPreviousLanguageButton.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Button.h"

namespace Scripts::Translation {

void TranslationPreviousLanguageButton::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    // The id is kept because OnDestroy needs it to remove exactly this handler, which captures
    // this.
    if (_buttonCached)
        _clickId = _buttonCached->onClick.Add([this] { OnButtonClicked(); });
}

void TranslationPreviousLanguageButton::OnDestroy() {
    if (_buttonCached)
        _buttonCached->onClick.Remove(_clickId);
}

void TranslationPreviousLanguageButton::OnButtonClicked() {
    _translationService->ChangeLanguageToPrevious();
}

}  // namespace Scripts::Translation
