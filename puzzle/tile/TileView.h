#pragma once

#include <string>

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "puzzle/tile/TilesConfig.h"
#include "shared/tile/TileConfig.h"

namespace Scripts::Tile {

// A collectable tile: its kind, whether it was collected, and its jump into a holder.
class TileView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::MeshRenderer* rendererCached = nullptr;
    Engine::ParticleSystem* glowEffect = nullptr;
    bool isCollected = false;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("rendererCached", rendererCached);
        v.Field("glowEffect", glowEffect);
    }

    // Gives the tile its kind and look; the tile floats, not collected.
    void Initialize(TilesConfig& tilesConfig, TileConfig& config);
    // The kind's id; tiles match when their ids are equal.
    const std::string& GetId() const;
    const TileConfig* Config() const { return _config; }
    // Jumps into the holder that is the tile's parent by now, powerMultiplier times the jump height.
    void MoveToHolder(float powerMultiplier);

protected:
    void Awake() override;

private:
    TilesConfig* _tilesConfig = nullptr;
    TileConfig* _config = nullptr;
};

}  // namespace Scripts::Tile
