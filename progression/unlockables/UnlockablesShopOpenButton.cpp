#include "progression/unlockables/UnlockablesShopOpenButton.h"

#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::Unlockables {

void UnlockablesShopOpenButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _clickId = _button->onClick.Add([this] { OpenShop(); });
}

void UnlockablesShopOpenButton::OnDestroy() {
    if (_button && _clickId)
        _button->onClick.Remove(_clickId);
    _clickId = 0;
}

void UnlockablesShopOpenButton::OpenShop() {
    if (shopWindow && !shopWindow->IsOpened())
        shopWindow->Open();
}

}  // namespace Scripts::Unlockables
