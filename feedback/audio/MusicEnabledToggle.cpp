/*
 * Shows and flips the music switch. A click only asks the service to toggle; the service's change
 * event then redraws the sprites, so the picture also follows toggles made elsewhere.
 */
#include "feedback/audio/MusicEnabledToggle.h"

#include "feedback/audio/IMusicService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Scripts::Audio {

void MusicEnabledToggle::Construct(IMusicService& musicService) {
    _musicService = &musicService;
    if (_button)
        _clickId = _button->onClick.Add([this] { _musicService->ToggleMusicEnabled(); });
    _changedId = _musicService->OnMusicEnabledChanged().Add([this] { RefreshSprite(); });
    RefreshSprite();
}

void MusicEnabledToggle::RefreshSprite() {
    // Without a service the switch shows as off.
    const bool on = _musicService && _musicService->IsMusicEnabled();
    if (image)
        image->sprite = on ? activeSprite : inactiveSprite;
    if (_buttonImage)
        _buttonImage->sprite = on ? activeButtonSprite : inactiveButtonSprite;
}

void MusicEnabledToggle::OnDestroy() {
    // An id of 0 means nothing was subscribed, so there is nothing to remove.
    if (_button && _clickId != 0)
        _button->onClick.Remove(_clickId);
    if (_musicService && _changedId != 0)
        _musicService->OnMusicEnabledChanged().Remove(_changedId);
    _clickId = 0;
    _changedId = 0;
}

}  // namespace Scripts::Audio
