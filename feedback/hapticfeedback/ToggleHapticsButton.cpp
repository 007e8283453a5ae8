/*
 * Runs the haptics switch: Awake() loads the stored value and shows it, and each click flips it,
 * redraws, stores it and announces it. The haptic service hears of the change through the event
 * and does not poll the prefs.
 */
#include "feedback/hapticfeedback/ToggleHapticsButton.h"

#include "feedback/hapticfeedback/HapticButtonEvents.h"
#include "feedback/hapticfeedback/HapticsPrefsStrings.h"
#include "platform/haptics/IHaptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Scripts::HapticFeedback {

using Engine::PlayerPrefs;

Engine::EventView<bool> ToggleHapticsButton::HapticsToggled() {
    return HapticButtonEvents::HapticsToggled();
}

void ToggleHapticsButton::Awake() {
    _button = GetComponent<Engine::Button>();
    _buttonImage = GetComponent<Engine::Image>();
    // Read as the service reads it, so both agree before the first click.
    const int byDefault = Engine::Device::Haptics().IsSupported() ? 1 : 0;
    _currentlyActive = PlayerPrefs::GetInt(HapticsPrefsStrings::HAPTICS_ENABLED, byDefault) == 1;
    RefreshSprite();
    // Without a button the component still shows the stored state, but no click reaches it.
    if (_button)
        _connections.Add(_button->onClick, [this] { OnClick(); });
}

void ToggleHapticsButton::OnDestroy() {
    _connections.Clear();
}

void ToggleHapticsButton::OnClick() {
    _currentlyActive = !_currentlyActive;
    RefreshSprite();
    // Stored before the raise, so a listener that reads the prefs already sees the new value.
    PlayerPrefs::SetInt(HapticsPrefsStrings::HAPTICS_ENABLED, _currentlyActive ? 1 : 0);
    HapticButtonEvents::RaiseHapticsToggled(_currentlyActive);
}

// Either image may be absent; each one present is set from the same flag, so icon and background
// cannot disagree.
void ToggleHapticsButton::RefreshSprite() {
    if (image)
        image->sprite = _currentlyActive ? activeSprite : inactiveSprite;
    if (_buttonImage)
        _buttonImage->sprite = _currentlyActive ? activeButtonSprite : inactiveButtonSprite;
}

}  // namespace Scripts::HapticFeedback
