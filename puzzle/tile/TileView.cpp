#include "puzzle/tile/TileView.h"

#include "platform/tween/Tweens.h"
#include "puzzle/tile/TileShapeMesh.h"
#include "shared/tile/TileConfig.h"

namespace Scripts::Tile {

namespace {
// GetId returns a reference, so its answer for a tile without a config has to outlive the call.
const std::string kNoId;
}

void TileView::Awake() {
    if (!transformCached)
        transformCached = &transform();
    if (!gameObjectCached)
        gameObjectCached = &gameObject();
    if (!rendererCached)
        rendererCached = GetComponentInChildren<Engine::MeshRenderer>(true);
    // Room for the clearing burst shown on the tile, so a clear in play allocates nothing.
    transformCached->ReserveChildren(static_cast<std::size_t>(transformCached->childCount()) + 1);
}

void TileView::Initialize(TilesConfig& tilesConfig, TileConfig& config) {
    _tilesConfig = &tilesConfig;
    _config = &config;
    isCollected = false;
    if (rendererCached) {
        rendererCached->SetSharedMaterial(config.material);
        // The kind's own outline, or the template's square body.
        rendererCached->SetMesh(config.outline.empty() ? nullptr : &TileShapeMesh::For(config.outline));
    }
}

const std::string& TileView::GetId() const {
    return _config ? _config->id : kNoId;
}

void TileView::MoveToHolder(float powerMultiplier) {
    if (!_tilesConfig)
        return;
    Engine::Transform& t = *transformCached;
    const float duration = _tilesConfig->jumpDuration;
    // A jump already under way is cut where it is; the new one starts from the current pose.
    Engine::Tweens::Kill(&t, false);
    Engine::Tweens::DOLocalJump(t, Engine::Vector3::Zero(), _tilesConfig->jumpPower * powerMultiplier, 1,
                                duration)
        .SetEase(_tilesConfig->moveEase);
    Engine::Tweens::DOScale(t, Engine::Vector3::One(), duration);
    Engine::Tweens::DORotate(t, Engine::Vector3::Zero(), duration);
    if (glowEffect)
        glowEffect->Stop(true);
}

}  // namespace Scripts::Tile
