#pragma once

#include "progression/gold/GoldAmountLabelView.h"
#include "progression/gold/IGoldService.h"

namespace Scripts::Gold {

// Shows the gold balance on the text label of its own object.
class CurrentGoldAmountLabelView final : public GoldAmountLabelView {
public:
    CurrentGoldAmountLabelView()
        : GoldAmountLabelView({&IGoldService::OnGoldAmountChanged, &IGoldService::GoldAmount, ""}) {}
};

}  // namespace Scripts::Gold
