#include "ui/ui/SettingsOpenButton.h"

#include "platform/ui/Button.h"

namespace Scripts::UI {

Engine::Event<>& SettingsOpenButton::SettingsWindowRequested() {
    static Engine::Event<> event;
    return event;
}

void SettingsOpenButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _clickId = _button->onClick.Add([this] { OnButtonClicked(); });
}

void SettingsOpenButton::OnDestroy() {
    if (_button)
        _button->onClick.Remove(_clickId);
}

void SettingsOpenButton::OnButtonClicked() {
    SettingsWindowRequested().Raise();
}

}  // namespace Scripts::UI
