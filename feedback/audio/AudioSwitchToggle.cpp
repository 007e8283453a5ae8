#include "feedback/audio/AudioSwitchToggle.h"

namespace Scripts::Audio {

void AudioSwitchToggle::Connect() {
    if (_button)
        _clickId = _button->onClick.Add([this] { Flip(); });
    if (Engine::Event<>* changed = Changed())
        _changedId = changed->Add([this] { RefreshSprite(); });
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
    if (_button && _clickId != 0)
        _button->onClick.Remove(_clickId);
    if (Engine::Event<>* changed = Changed(); changed && _changedId != 0)
        changed->Remove(_changedId);
    _clickId = 0;
    _changedId = 0;
}

}  // namespace Scripts::Audio
