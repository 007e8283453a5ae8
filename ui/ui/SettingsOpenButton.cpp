/*
 * Forwards a click on any settings button to one event shared by all instances, which
 * SettingsWindow subscribes to.
 */
#include "ui/ui/SettingsOpenButton.h"

#include "platform/ui/Button.h"

namespace Scripts::UI {

namespace {
// Raised here only; everyone else gets the subscribe-only view.
Engine::Event<>& SettingsWindowRequestedEvent() {
    // Created on first use, so a listener can subscribe before any button has run Awake.
    static Engine::Event<> event;
    return event;
}
}  // namespace

Engine::EventView<> SettingsOpenButton::SettingsWindowRequested() {
    return SettingsWindowRequestedEvent();
}

void SettingsOpenButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _connections.Add(_button->onClick, [this] { OnButtonClicked(); });
}

void SettingsOpenButton::OnDestroy() {
    _connections.Clear();
}

void SettingsOpenButton::OnButtonClicked() {
    SettingsWindowRequestedEvent().Raise();
}

}  // namespace Scripts::UI
