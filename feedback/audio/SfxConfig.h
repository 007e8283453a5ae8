/*
 * Names the sound for each occasion on which the effects service plays one. The service loads them
 * all once when it is constructed, so changing a reference afterwards has no effect on it.
 */
#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"

namespace Scripts::Audio {

class SfxConfig final : public Engine::Asset {
public:
    // An empty reference is allowed and means silence for that occasion.
    Engine::SoundRef tapPositive;
    Engine::SoundRef tapNegative;
    Engine::SoundRef tapPurchase;
    Engine::SoundRef stageSuccess;
    Engine::SoundRef stageFailure;
    // Play sounds: a tile entering a holder, a group cleared, a ring passed, the ball crashing.
    Engine::SoundRef tileCollected;
    Engine::SoundRef groupCleared;
    Engine::SoundRef ringPassed;
    Engine::SoundRef ballCrashed;

    // A new sound needs a line here as well as a field, and then loading and a play method in
    // SfxService.
    template <class V>
    void Describe(V& v) {
        v.Field("tapPositive", tapPositive);
        v.Field("tapNegative", tapNegative);
        v.Field("tapPurchase", tapPurchase);
        v.Field("stageSuccess", stageSuccess);
        v.Field("stageFailure", stageFailure);
        v.Field("tileCollected", tileCollected);
        v.Field("groupCleared", groupCleared);
        v.Field("ringPassed", ringPassed);
        v.Field("ballCrashed", ballCrashed);
    }
};

}  // namespace Scripts::Audio
