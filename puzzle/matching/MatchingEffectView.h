#pragma once

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/CachedView.h"

namespace Scripts::Matching {

// The burst shown on the middle tile of a cleared group.
class MatchingEffectView final : public Engine::CachedView {
public:
    Engine::ParticleSystem* particleCached = nullptr;

    template <class V>
    void Describe(V& v) {
        CachedView::Describe(v);
        v.Field("particleCached", particleCached);
    }

protected:
    void Awake() override {
        CachedView::Awake();
        if (!particleCached)
            particleCached = GetComponent<Engine::ParticleSystem>();
    }
};

}  // namespace Scripts::Matching
