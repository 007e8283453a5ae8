#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "puzzle/checking/CheckingView.h"

namespace Scripts::Checking {

// The finish marker and the reach of a platform hit.
class CheckingConfig final : public Engine::Asset {
public:
    Engine::Prefab<CheckingView> prefab;
    float zDistance = 20.0f;         // world units of the marker beyond the last ring
    float xyScalar = 0.99f;          // marker's x and y scale as a fraction of the tube's diameter
    float zScale = 0.4f;             // marker's z scale
    float collisionDistance = 1.0f;  // squared world units between platform and ball pivots that hit
    float failWait = 0.0f;           // seconds a loss stays on the crash before the stage finishes
    // Kept for the designers' inspector; nothing reads them.
    float tutorialWait = 1.0f;
    float winWait = 1.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("prefab", prefab);
        v.Field("zDistance", zDistance);
        v.Field("xyScalar", xyScalar);
        v.Field("zScale", zScale);
        v.Field("collisionDistance", collisionDistance);
        v.Field("failWait", failWait);
        v.Field("tutorialWait", tutorialWait);
        v.Field("winWait", winWait);
    }
    void OnLoaded(const ErrorSink& error) override {
        if (!prefab)
            error("prefab", "expected the finish marker template");
    }
};

}  // namespace Scripts::Checking
