#include "progression/gold/GoldConfig.h"

namespace Scripts::Gold {

void GoldConfig::OnLoaded(const ErrorSink& error) {
    // A new player would start in debt.
    if (startingGold < 0)
        error("startingGold", "expected a balance of 0 or more");
    // A negative payout would take gold away for finishing a stage.
    if (stageSuccessGold < 0)
        error("stageSuccessGold", "expected a payout of 0 or more");
    if (stageFailureGold < 0)
        error("stageFailureGold", "expected a payout of 0 or more");
    if (tileCollectedGold < 0)
        error("tileCollectedGold", "expected a payout of 0 or more");
    if (groupClearedGold < 0)
        error("groupClearedGold", "expected a payout of 0 or more");
}

}  // namespace Scripts::Gold
