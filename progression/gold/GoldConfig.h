#pragma once

#include "platform/assets/Asset.h"

namespace Scripts::Gold {

// What a finished stage pays and what a new player starts with.
class GoldConfig final : public Engine::Asset {
public:
    int startingGold = 0;        // gold, balance of a player with nothing stored yet
    int stageSuccessGold = 100;  // gold, paid for a won stage
    int stageFailureGold = 20;   // gold, paid for a lost stage

    template <class V>
    void Describe(V& v) {
        v.Field("startingGold", startingGold);
        v.Field("stageSuccessGold", stageSuccessGold);
        v.Field("stageFailureGold", stageFailureGold);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Gold
