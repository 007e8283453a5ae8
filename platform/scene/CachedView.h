#pragma once

#include "platform/scene/Component.h"

namespace Engine {

// A view that keeps references to its own transform and scene object. Data may set them (a template
// stores them) or leave them out; either way they point at the view's own object once it is created.
class CachedView : public Component {
public:
    Transform* transformCached = nullptr;
    GameObject* gameObjectCached = nullptr;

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

}  // namespace Engine
