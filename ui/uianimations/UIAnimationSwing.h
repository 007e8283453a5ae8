#pragma once

#include "platform/scene/Component.h"

namespace Scripts::UIAnimations {

// Rocks an element about its z axis like a pendulum, on game time.
class UIAnimationSwing final : public Engine::Component {
public:
    float swingMagnitude = 15.0f;  // degrees either side
    float swingFrequency = 5.0f;   // radians per game second

    template <class V>
    void Describe(V& v) {
        v.Field("swingMagnitude", swingMagnitude);
        v.Field("swingFrequency", swingFrequency);
    }

protected:
    void Awake() override { _transformCached = &transform(); }
    void Update() override;

private:
    Engine::Transform* _transformCached = nullptr;
};

}  // namespace Scripts::UIAnimations
