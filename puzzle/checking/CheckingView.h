#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Checking {

// The finish marker beyond the last ring.
class CheckingView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
    }

protected:
    void Awake() override {
        if (!transformCached)
            transformCached = &transform();
        if (!gameObjectCached)
            gameObjectCached = &gameObject();
    }
};

}  // namespace Scripts::Checking
