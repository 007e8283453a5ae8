/*
 * Shows the badge while the next item of its type can be paid for, and bounces it while it is
 * shown. Visibility is worked out again only on balance changes, unlocks and Start, whereas the
 * bounce runs every frame from the stored result.
 */
#include "progression/giftshop/UnlockableNotificationView.h"

#include <cmath>

#include "platform/core/Time.h"
#include "progression/gold/IGoldService.h"
#include "progression/unlockables/AllItemsOwned.h"
#include "progression/unlockables/IUnlockablesService.h"

namespace Scripts::GiftShop {

void UnlockableNotificationView::Construct(Unlockables::IUnlockablesService& service,
                                           Gold::IGoldService& goldService) {
    _unlockablesService = &service;
    _goldService = &goldService;
    _transformCached = &transform();
    _connections.Add(_goldService->OnGoldAmountChanged(), [this](int) { RefreshNotification(); });
    // After a purchase the balance event still sees the price just paid; the unlock brings the next.
    _connections.Add(_unlockablesService->OnItemUnlocked(),
                     [this](const Unlockables::UnlockableConfig&) { RefreshNotification(); });
}

// The price is asked for only when something is left to buy, because && stops at the first false
// operand.
void UnlockableNotificationView::RefreshNotification() {
    if (!_unlockablesService)
        return;
    // Nothing left to buy: the badge rests.
    _isVisible = !Unlockables::AllItemsOwned(*_unlockablesService, type) &&
                 _goldService->HasGold(_unlockablesService->GetItemPrice(type));
    // Hidden by a zero scale, which leaves the object itself active.
    _transformCached->SetLocalScale(_isVisible ? Engine::Vector3(1, 1, 1) : Engine::Vector3(0, 0, 0));
}

void UnlockableNotificationView::AnimateMovement() {
    if (!_isVisible || !_animatedTransform)
        return;
    // fabs turns the downward half of the sine into a second hop, so the height runs from 0 to 8
    // and a hop lasts pi / 5, about 0.63 seconds.
    const float height =
        std::fabs(std::sin(Engine::Time::time() * _animationFrequency) * _animationMagnitude);
    // Replaces the whole local position, so x and z become 0.
    _animatedTransform->SetLocalPosition(Engine::Vector3(0, 1, 0) * height);
}

}  // namespace Scripts::GiftShop
