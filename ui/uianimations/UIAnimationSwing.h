#pragma once

#include "platform/scene/Component.h"

namespace Engine {
class UiBehaviour;
}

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
    void Awake() override;
    void Update() override;

private:
    Engine::Transform* _transformCached = nullptr;
    const Engine::UiBehaviour* _element = nullptr;  // a UI component on the same object, if any
};

}  // namespace Scripts::UIAnimations
