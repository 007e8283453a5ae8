#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "shared/platform/PlatformView.h"

namespace Scripts::Platform {

// Geometry and show animation of the rings of platforms; the tiles use the same slot geometry.
class PlatformConfig final : public Engine::Asset {
public:
    Engine::Prefab<PlatformView> prefab;
    float zDistance = 20.0f;      // world units between rings; ring i stands at zDistance * (i + 1)
    float xSpacing = 20.0f;       // degrees between neighbouring slots
    float startRotation = 90.0f;  // degrees: half-width of the random roll a ring starts with
    float minStartScale = 1.7f;   // factor: one bound of the random start scale
    float maxStartScale = 1.3f;   // factor: the other bound (either order)
    float showDistance = 50.0f;   // world units: a ring shows once it is this close ahead of the ball
    float showDuration = 0.25f;   // seconds of the show animation

    template <class V>
    void Describe(V& v) {
        v.Field("prefab", prefab);
        v.Field("zDistance", zDistance);
        v.Field("xSpacing", xSpacing);
        v.Field("startRotation", startRotation);
        v.Field("minStartScale", minStartScale);
        v.Field("maxStartScale", maxStartScale);
        v.Field("showDistance", showDistance);
        v.Field("showDuration", showDuration);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Platform
