#pragma once

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/CachedView.h"
#include "puzzle/tile/TileView.h"

namespace Scripts::Matching {

// The burst shown on the middle tile of a cleared group. Its own particles take the colour of the
// tile it is spawned on (the effect is the tile's child), so a clear bursts in the kind's colour.
class MatchingEffectView final : public Engine::CachedView {
public:
    Engine::ParticleSystem* particleCached = nullptr;

    template <class V>
    void Describe(V& v) {
        CachedView::Describe(v);
        v.Field("particleCached", particleCached);
    }

    // The particles take the colour of this tile's material (when it has one).
    void TakeColourOf(const Tile::TileView& tile) {
        if (particleCached && tile.rendererCached && tile.rendererCached->sharedMaterial()) {
            particleCached->startColor = tile.rendererCached->sharedMaterial()->color;
            particleCached->useMaterialColor = false;
        }
    }

protected:
    void Awake() override {
        CachedView::Awake();
        if (!particleCached)
            particleCached = GetComponent<Engine::ParticleSystem>();
        if (const auto* tile = GetComponentInParent<Tile::TileView>())
            TakeColourOf(*tile);
    }
};

}  // namespace Scripts::Matching
