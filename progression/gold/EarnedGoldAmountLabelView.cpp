/*
 * Shows the gold earned on the stage with a leading plus, such as "+115", updated when the gold
 * service announces a finished stage's total.
 */
#include "progression/gold/EarnedGoldAmountLabelView.h"

#include <string>

#include "platform/ui/Text.h"
#include "progression/gold/IGoldService.h"

namespace Scripts::Gold {

void EarnedGoldAmountLabelView::Awake() {
    _label = GetComponent<Engine::Text>();
    if (!_goldService)
        return;
    _connections.Add(_goldService->OnGoldEarned(), [this](int amount) { UpdateGoldLabel(amount); });
    // Covers a label that wakes after that announcement.
    UpdateGoldLabel(_goldService->GoldEarnedOnStage());
}

void EarnedGoldAmountLabelView::UpdateGoldLabel(int goldAmount) {
    if (_label)
        _label->SetText("+" + std::to_string(goldAmount));
}

}  // namespace Scripts::Gold
