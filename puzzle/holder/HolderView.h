#pragma once

#include "platform/scene/Component.h"
#include "puzzle/holder/PartView.h"

namespace Scripts::Holder {

// One slot that a collected tile jumps into.
class HolderView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;
    PartView* partCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("partCached", partCached);
    }

protected:
    void Awake() override {
        if (!transformCached)
            transformCached = &transform();
        if (!gameObjectCached)
            gameObjectCached = &gameObject();
        if (!partCached)
            partCached = GetComponentInChildren<PartView>(true);
    }
};

}  // namespace Scripts::Holder
