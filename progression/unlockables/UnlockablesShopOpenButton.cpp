/*
 * Ties the button's click to the shop window from Awake until OnDestroy. Without a button nothing
 * is subscribed, and without a window a click does nothing.
 */
#include "progression/unlockables/UnlockablesShopOpenButton.h"

#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::Unlockables {

void UnlockablesShopOpenButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _connections.Add(_button->onClick, [this] { OpenShop(); });
}

void UnlockablesShopOpenButton::OnDestroy() {
    _connections.Clear();
}

void UnlockablesShopOpenButton::OpenShop() {
    if (shopWindow && !shopWindow->IsOpened())
        shopWindow->Open();
}

}  // namespace Scripts::Unlockables
