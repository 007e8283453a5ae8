#include "localisation/translation/TranslationLanguageButton.h"

#include "platform/ui/Button.h"

namespace Scripts::Translation {

void TranslationLanguageButton::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    if (_buttonCached)
        _clickId = _buttonCached->onClick.Add([this] { OnButtonClicked(); });
}

void TranslationLanguageButton::OnDestroy() {
    if (_buttonCached)
        _buttonCached->onClick.Remove(_clickId);
}

}  // namespace Scripts::Translation
