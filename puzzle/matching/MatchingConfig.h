#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "platform/tween/Ease.h"
#include "puzzle/matching/MatchingEffectView.h"

namespace Scripts::Matching {

// Size of a clearable group and the look and timing of its clearing.
class MatchingConfig final : public Engine::Asset {
public:
    int collectingCount = 3;   // equal neighbouring tiles that make a group
    float duration = 0.25f;    // seconds: base time of the clearing animation
    float punchScale = 1.05f;  // strength of the scale punch of a cleared tile, per axis
    float destroyWait = 1.0f;  // seconds a spawned effect lives
    Engine::Prefab<MatchingEffectView> effectPrefab;
    // Kept for the designers' inspector; nothing reads them.
    float tutorialWait = 1.0f;
    Engine::Ease moveEase = Engine::Ease::InBounce;
    Engine::Ease scaleEase = Engine::Ease::InBounce;
    float scale = 1.05f;

    template <class V>
    void Describe(V& v) {
        v.Field("collectingCount", collectingCount);
        v.Field("duration", duration);
        v.Field("punchScale", punchScale);
        v.Field("destroyWait", destroyWait);
        v.Field("effectPrefab", effectPrefab);
        v.Field("tutorialWait", tutorialWait);
        v.Field("moveEase", moveEase);
        v.Field("scaleEase", scaleEase);
        v.Field("scale", scale);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Matching
