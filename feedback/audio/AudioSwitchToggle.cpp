/*
 * Drives a two-state switch through the hooks IsOn, Flip and Changed that the derived class
 * supplies.
 */
#include "feedback/audio/AudioSwitchToggle.h"

namespace Scripts::Audio {

// Call once the derived class has its service, since Changed and IsOn are used here at once.
void AudioSwitchToggle::Connect() {
    if (_button)
        _connections.Add(_button->onClick, [this] { Flip(); });
    _connections.Add(Changed(), [this] { RefreshSprite(); });
    RefreshSprite();
}

void AudioSwitchToggle::RefreshSprite() {
    const bool on = IsOn();
    if (image)
        image->sprite = on ? activeSprite : inactiveSprite;
    if (_buttonImage)
        _buttonImage->sprite = on ? activeButtonSprite : inactiveButtonSprite;
}

void AudioSwitchToggle::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::Audio
