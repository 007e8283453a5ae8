/*
 * Subscribes through the member pointers in _figure, then draws the current value at once rather
 * than waiting for a change. Construct must run before Awake, or the label stays unbound.
 */
#include "progression/gold/GoldAmountLabelView.h"

#include "platform/ui/Text.h"
#include "progression/gold/IGoldService.h"

namespace Scripts::Gold {

void GoldAmountLabelView::Awake() {
    _label = GetComponent<Engine::Text>();
    if (!_goldService)
        return;
    _connections.Add((_goldService->*_figure.changed)(), [this](int amount) { UpdateGoldLabel(amount); });
    UpdateGoldLabel((_goldService->*_figure.current)());
}

void GoldAmountLabelView::UpdateGoldLabel(int goldAmount) {
    if (_label)
        _label->SetText(_figure.prefix + std::to_string(goldAmount));
}

}  // namespace Scripts::Gold
