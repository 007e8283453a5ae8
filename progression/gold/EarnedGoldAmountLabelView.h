#pragma once

#include "progression/gold/GoldAmountLabelView.h"
#include "progression/gold/IGoldService.h"

namespace Scripts::Gold {

// Shows the gold earned on the current stage, as "+N", on the text label of its own object.
class EarnedGoldAmountLabelView final : public GoldAmountLabelView {
public:
    EarnedGoldAmountLabelView()
        : GoldAmountLabelView({&IGoldService::OnGoldEarned, &IGoldService::GoldEarnedOnStage, "+"}) {}
};

}  // namespace Scripts::Gold
