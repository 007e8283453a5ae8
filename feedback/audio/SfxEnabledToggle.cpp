/*
 * Shows and flips the effects switch. Construct subscribes to the click and to the service's
 * change event, and OnDestroy takes both back, because the handlers hold a pointer to this object.
 */
#include "feedback/audio/SfxEnabledToggle.h"

#include "feedback/audio/ISfxService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Scripts::Audio {

void SfxEnabledToggle::Construct(ISfxService& sfxService) {
    _sfxService = &sfxService;
    if (_button)
        _clickId = _button->onClick.Add([this] { _sfxService->ToggleSfxEnabled(); });
    // This redraws after a click too; the click handler itself leaves the sprites alone.
    _changedId = _sfxService->OnSfxEnabledChanged().Add([this] { RefreshSprite(); });
    RefreshSprite();
}

void SfxEnabledToggle::RefreshSprite() {
    const bool on = _sfxService && _sfxService->IsSfxEnabled();
    if (image)
        image->sprite = on ? activeSprite : inactiveSprite;
    if (_buttonImage)
        _buttonImage->sprite = on ? activeButtonSprite : inactiveButtonSprite;
}

void SfxEnabledToggle::OnDestroy() {
    if (_button && _clickId != 0)
        _button->onClick.Remove(_clickId);
    if (_sfxService && _changedId != 0)
        _sfxService->OnSfxEnabledChanged().Remove(_changedId);
    // Cleared ids make a repeated call harmless: it finds nothing to remove.
    _clickId = 0;
    _changedId = 0;
}

}  // namespace Scripts::Audio
