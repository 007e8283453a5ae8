#include "feedback/audio/SfxButton.h"

#include "platform/ui/Button.h"
#include "shared/audio/ISfxService.h"

namespace Scripts::Audio {

void SfxButton::Awake() {
    // The scene names the button; one left unnamed is the button on this object.
    if (!_buttonCached)
        _buttonCached = GetComponent<Engine::Button>();
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { OnClick(); });
}

void SfxButton::OnDestroy() {
    _connections.Clear();
}

void SfxButton::OnClick() {
    if (!_sfxService)
        return;
    if (isPositive)
        _sfxService->PlayUiTapPositive();
    else if (isNegative)
        _sfxService->PlayUiTapNegative();
    else if (isPurchase)
        _sfxService->PlayUiTapPurchase();
}

}  // namespace Scripts::Audio
