#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"

namespace Scripts::Audio {

class SfxConfig final : public Engine::Asset {
public:
    Engine::SoundRef tapPositive;
    Engine::SoundRef tapNegative;
    Engine::SoundRef tapPurchase;
    Engine::SoundRef stageSuccess;
    Engine::SoundRef stageFailure;

    template <class V>
    void Describe(V& v) {
        v.Field("tapPositive", tapPositive);
        v.Field("tapNegative", tapNegative);
        v.Field("tapPurchase", tapPurchase);
        v.Field("stageSuccess", stageSuccess);
        v.Field("stageFailure", stageFailure);
    }
};

}  // namespace Scripts::Audio
