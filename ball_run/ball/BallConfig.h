#pragma once

#include "ball_run/ball/BallView.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Vector3.h"

namespace Scripts::Ball {

// The ball's template and how it rolls.
class BallConfig final : public Engine::Asset {
public:
    Engine::Prefab<BallView> prefab;
    Engine::Vector3 offset;       // added to the ball's first placement only, world units
    float rotationSpeed = 20.0f;  // spin of the sphere about its own x axis, degrees per second
    float zSpeed = 10.0f;         // forward speed along the tube, world units per second
    float duration = 0.5f;        // seconds of the trail's grow and shrink tweens

    template <class V>
    void Describe(V& v) {
        v.Field("prefab", prefab);
        v.Field("offset", offset);
        v.Field("rotationSpeed", rotationSpeed);
        // A ball that stands still or rolls backwards never reaches the finish.
        v.Field("zSpeed", zSpeed, Engine::FieldRange{0.01, 1000});
        v.Field("duration", duration);
    }
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Ball
