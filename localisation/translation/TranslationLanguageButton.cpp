/*
 * Connects the click event of a button on the same object to the handler that derived classes
 * supply.
 */
#include "localisation/translation/TranslationLanguageButton.h"

#include "platform/ui/Button.h"

namespace Scripts::Translation {

void TranslationLanguageButton::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    // Without a button the component stays idle.
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { OnButtonClicked(); });
}

void TranslationLanguageButton::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Translation
