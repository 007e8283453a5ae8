#include "progression/unlockables/UnlockablePurchaseButtonView.h"

#include <string>

#include "localisation/translation/ITranslationService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/gold/IGoldService.h"
#include "progression/unlockables/AllItemsOwned.h"
#include "progression/unlockables/IUnlockablesService.h"

namespace Scripts::Unlockables {

void UnlockablePurchaseButtonView::Construct(IUnlockablesService& unlockablesService,
                                             Gold::IGoldService& goldService,
                                             Translation::ITranslationService& translationService) {
    _unlockablesService = &unlockablesService;
    _translationService = &translationService;
    _goldService = &goldService;
    _buttonCached = GetComponent<Engine::Button>();
    _costLabel = GetComponentInChildren<Engine::Text>(true);
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { DispatchPurchaseRequest(); });
    _connections.Add(_goldService->OnGoldAmountChanged(), [this](int) { RefreshButton(); });
    // The balance event of a purchase comes before the count grows; this one brings the next price.
    _connections.Add(_unlockablesService->OnItemUnlocked(),
                     [this](const UnlockableConfig&) { RefreshButton(); });
    // "All owned" is a text like any other label's: it follows a language change.
    _connections.Add(_translationService->OnLanguageChanged(),
                     [this](const std::string&) { RefreshButton(); });
}

void UnlockablePurchaseButtonView::RefreshButton() {
    // Construct sets all three services together, so this one check covers the other two as well.
    if (!_unlockablesService)
        return;
    // Also true for a type without items, which therefore shows the all-owned text.
    const bool allOwned = AllItemsOwned(*_unlockablesService, type);
    const int price = _unlockablesService->GetItemPrice(type);
    if (_costLabel)
        _costLabel->SetText(allOwned ? _translationService->GetTranslatedString(kAllOwnedCode)
                                     : std::to_string(price));
    // Acts only when the coin's visibility has to change, because the shift below is relative.
    // With a coinShift of 20, a label at x = 20 moves to 0 once everything is owned; without this
    // check every later balance change would move it another 20.
    if (coinIcon && coinIcon->activeSelf() == allOwned) {
        coinIcon->SetActive(!allOwned);
        // The text moves over the coin's place and back, so it stays centred in the button.
        if (auto* rect = _costLabel ? _costLabel->GetComponent<Engine::RectTransform>() : nullptr)
            rect->anchoredPosition =
                rect->anchoredPosition.get() + Engine::Vector2{allOwned ? -coinShift : coinShift, 0.0f};
    }
    // The price is computed even when nothing is left to buy, so ownership has to be tested
    // besides the balance.
    if (_buttonCached)
        _buttonCached->interactable = !allOwned && _goldService->HasGold(price);
}

void UnlockablePurchaseButtonView::DispatchPurchaseRequest() {
    _unlockablesService->UnlockItem(type);
}

}  // namespace Scripts::Unlockables
