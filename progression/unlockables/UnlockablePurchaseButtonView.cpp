#include "progression/unlockables/UnlockablePurchaseButtonView.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/gold/IGoldService.h"
#include "progression/unlockables/IUnlockablesService.h"

namespace Scripts::Unlockables {

void UnlockablePurchaseButtonView::Construct(IUnlockablesService& unlockablesService,
                                             Gold::IGoldService& goldService) {
    _unlockablesService = &unlockablesService;
    _goldService = &goldService;
    _buttonCached = GetComponent<Engine::Button>();
    _costLabel = GetComponentInChildren<Engine::Text>(true);
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { DispatchPurchaseRequest(); });
    _connections.Add(_goldService->OnGoldAmountChanged(), [this](int) { RefreshButton(); });
    // The balance event of a purchase comes before the count grows; this one brings the next price.
    _connections.Add(_unlockablesService->OnItemUnlocked(),
                     [this](const UnlockableConfig&) { RefreshButton(); });
}

void UnlockablePurchaseButtonView::RefreshButton() {
    if (!_unlockablesService)
        return;
    const int price = _unlockablesService->GetItemPrice(type);
    if (_costLabel)
        _costLabel->SetText(std::to_string(price));
    if (_buttonCached)
        _buttonCached->interactable = _goldService->HasGold(price);
}

void UnlockablePurchaseButtonView::DispatchPurchaseRequest() {
    _unlockablesService->UnlockItem(type);
}

}  // namespace Scripts::Unlockables
