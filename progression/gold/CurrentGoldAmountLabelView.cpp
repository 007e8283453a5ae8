/*
 * Keeps a text label equal to the gold balance, reading it once on waking and then following the
 * change event.
 */
#include "progression/gold/CurrentGoldAmountLabelView.h"

#include <string>

#include "platform/ui/Text.h"
#include "progression/gold/IGoldService.h"

namespace Scripts::Gold {

void CurrentGoldAmountLabelView::Awake() {
    _label = GetComponent<Engine::Text>();
    if (!_goldService)
        return;
    _connections.Add(_goldService->OnGoldAmountChanged(), [this](int amount) { UpdateGoldLabel(amount); });
    // Needed because the event does not repeat a balance set earlier.
    UpdateGoldLabel(_goldService->GoldAmount());
}

void CurrentGoldAmountLabelView::UpdateGoldLabel(int goldAmount) {
    if (_label)
        _label->SetText(std::to_string(goldAmount));
}

}  // namespace Scripts::Gold
