#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Collecting {

// A bare component; matching puts one on its own object to host its clearing routines.
class CollectingView final : public Engine::Component {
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

}  // namespace Scripts::Collecting
