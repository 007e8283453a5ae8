#pragma once

#include "platform/scene/Component.h"

namespace Scripts::UI {

// Turns an element steadily about its own z axis (a spinning glow, a loading ring).
class RotateUIView final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

protected:
    void Awake() override { _transformCached = &transform(); }
    void Update() override;

private:
    static constexpr float _rotateSpeed = 120.0f;  // degrees per game second

    Engine::Transform* _transformCached = nullptr;
};

}  // namespace Scripts::UI
