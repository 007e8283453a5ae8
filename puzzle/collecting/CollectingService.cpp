/*
 * Picks up tiles that come within reach of the ball, looking once per update tick while a holder
 * is free. A picked-up tile is marked, put into a holder and only then announced through
 * OnCollected. The list of collected tiles starts over on each stage spawn.
 */
#include "puzzle/collecting/CollectingService.h"

namespace Scripts::Collecting {

void CollectingService::Construct(CollectingConfig& config, Ball::IBallService& ballService,
                                  Tile::ITileService& tileService, Holder::IHolderService& holderService,
                                  GameLoop::IPlayerLoop& playerLoop, Stages::IStagesService& stagesService) {
    _config = &config;
    _ballService = &ballService;
    _tileService = &tileService;
    _holderService = &holderService;
    _collectedTiles.reserve(64);
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int, const Stages::StageConfig&) { _collectedTiles.clear(); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleCollecting(); });
}

void CollectingService::HandleCollecting() {
    if (!_holderService->IsHolderAvailable())
        return;
    const Engine::Vector3 ball = _ballService->Ball().transformCached->position();
    // Indexed walk: a handler of OnCollected must not be able to invalidate an iterator.
    const std::vector<Engine::Handle<Tile::TileView>>& tiles = _tileService->AllTiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Asked again before each tile, because the previous pick-up may have taken the last free
        // holder.
        if (!_holderService->IsHolderAvailable())
            return;
        Tile::TileView* tile = tiles[i].Get();
        if (!tile || tile->isCollected)
            continue;
        // Both sides are squared: with collectDistance 4, a tile 1.5 units away (2.25) is taken
        // and one 2.5 units away (6.25) is passed over.
        if ((tile->transformCached->position() - ball).SqrMagnitude() > _config->collectDistance)
            continue;
        _collectedTiles.push_back(tile);
        // The mark keeps later frames from collecting the same tile twice.
        tile->isCollected = true;
        _holderService->FillEmptyHolder(*tile);
        _onCollected.Raise(*tile);
    }
}

}  // namespace Scripts::Collecting
