/*
 * Places the tiles of a stage when it spawns, using the same slot angle and ring spacing as the
 * platforms. The old tiles go first, then each ring that names a tile gets one, and the setup
 * event tells listeners that the list is ready.
 */
#include "puzzle/tile/TileService.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/World.h"

namespace Scripts::Tile {

void TileService::Construct(TilesConfig& config, Platform::PlatformConfig& platformConfig,
                            Environment::IEnvironmentService& environmentService,
                            Stages::IStagesService& stagesService) {
    _config = &config;
    _platformConfig = &platformConfig;
    _environmentService = &environmentService;
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetupStageTiles(id, stage); });
}

float TileService::Duration() const {
    // Waits for the slower part: a move of 0.3 and a jump of 0.5 give 0.5.
    return std::max(_config->moveDuration, _config->jumpDuration);
}

void TileService::SetupStageTiles(int, const Stages::StageConfig& stage) {
    if (Engine::World* world = Engine::World::Current())
        for (const Engine::Handle<TileView>& tile : _allTiles)
            if (TileView* view = tile.Get())
                world->Destroy(view->gameObjectCached);
    _allTiles.clear();
    for (std::size_t i = 0; i < stage.rings.size(); ++i) {
        const Platform::RingDefinition& def = stage.rings[i];
        // Rings without a tile add nothing, so an index into _allTiles is not a ring index.
        if (!def.tile)
            continue;
        const float theta =
            _platformConfig->xSpacing * static_cast<float>(def.tileLocation) * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 direction{std::sin(theta), std::cos(theta), 0.0f};
        const Engine::Vector3 p = _environmentService->GetPositionOnEnvironment(direction);
        const Engine::Quaternion q = _environmentService->GetRotationOnEnvironment(direction);
        // The multiplier moves the tile in or out from the tube's axis, while z follows the ring:
        // with zDistance 20, i = 1 gives 40 plus zPosition.
        const Engine::Vector3 position{
            p.x * _config->positionMultiplier, p.y * _config->positionMultiplier,
            _platformConfig->zDistance * static_cast<float>(i + 1) + _config->zPosition};
        // Without a parent, the tile does not turn or scale with its ring.
        TileView* tile = _config->prefab.Instantiate(position, q, nullptr);
        if (!tile)
            continue;
        tile->Initialize(*_config, *def.tile);
        _allTiles.emplace_back(tile);
    }
    _onSetupTiles.Raise();
}

}  // namespace Scripts::Tile
