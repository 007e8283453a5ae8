#pragma once

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace Scripts::Matching {

// The burst shown on the middle tile of a cleared group.
class MatchingEffectView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::ParticleSystem* particleCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("particleCached", particleCached);
    }

protected:
    void Awake() override {
        if (!transformCached)
            transformCached = &transform();
        if (!gameObjectCached)
            gameObjectCached = &gameObject();
        if (!particleCached)
            particleCached = GetComponent<Engine::ParticleSystem>();
    }
};

}  // namespace Scripts::Matching
