/*
 * Turns clicks on the button beside it into steps to the next language, wrapping after the last.
 */
#include "localisation/translation/TranslationNextLanguageButton.h"

#include "localisation/translation/ITranslationService.h"
#include "platform/ui/Button.h"

namespace Scripts::Translation {

void TranslationNextLanguageButton::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    // The id is kept because OnDestroy needs it to remove exactly this handler, which captures
    // this.
    if (_buttonCached)
        _clickId = _buttonCached->onClick.Add([this] { OnButtonClicked(); });
}

void TranslationNextLanguageButton::OnDestroy() {
    if (_buttonCached)
        _buttonCached->onClick.Remove(_clickId);
}

void TranslationNextLanguageButton::OnButtonClicked() {
    _translationService->ChangeLanguageToNext();
}

}  // namespace Scripts::Translation
