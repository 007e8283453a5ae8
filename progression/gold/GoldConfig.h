#pragma once

#include "platform/assets/Asset.h"

namespace Scripts::Gold {

// What a finished stage pays and what a new player starts with. Gold earned in play (tiles, groups)
// is added to the stage's earnings and paid with them when the stage finishes.
class GoldConfig final : public Engine::Asset {
public:
    int startingGold = 0;        // gold, balance of a player with nothing stored yet
    int stageSuccessGold = 100;  // gold, paid for a won stage
    int stageFailureGold = 20;   // gold, paid for a lost stage
    int tileCollectedGold = 0;   // gold, earned on the stage for every tile picked up in play
    int groupClearedGold = 0;    // gold, earned on the stage for every group cleared in play

    template <class V>
    void Describe(V& v) {
        v.Field("startingGold", startingGold);
        v.Field("stageSuccessGold", stageSuccessGold);
        v.Field("stageFailureGold", stageFailureGold);
        v.Field("tileCollectedGold", tileCollectedGold);
        v.Field("groupClearedGold", groupClearedGold);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Gold
