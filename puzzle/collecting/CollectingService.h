/*
 * Declares the service that turns the ball's position into collected tiles. Construct stores the
 * collaborators and subscribes to the stage spawn and the update tick; from then on the tick
 * drives HandleCollecting, and the spawn empties the list.
 */
#pragma once

#include <vector>

#include "ball_run/ball/IBallService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "puzzle/collecting/CollectingConfig.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/tile/ITileService.h"

namespace Scripts::Collecting {

class CollectingService final : public ICollectingService {
public:
    const std::vector<Tile::TileView*>& CollectedTiles() const override { return _collectedTiles; }
    Engine::EventView<Tile::TileView&> OnCollected() override { return _onCollected; }

    void Construct(CollectingConfig& config, Ball::IBallService& ballService, Tile::ITileService& tileService,
                   Holder::IHolderService& holderService, GameLoop::IPlayerLoop& playerLoop,
                   Stages::IStagesService& stagesService);

    // Every frame: picks up each floating tile within reach while a holder is free.
    void HandleCollecting();

private:
    // These pointers stay null until Construct has run, and HandleCollecting uses them unchecked.
    CollectingConfig* _config = nullptr;
    Ball::IBallService* _ballService = nullptr;
    Tile::ITileService* _tileService = nullptr;
    Holder::IHolderService* _holderService = nullptr;
    // Points to tiles without owning them.
    std::vector<Tile::TileView*> _collectedTiles;
    Engine::Event<Tile::TileView&> _onCollected;
    // Holds the two subscriptions, whose callbacks capture this service.
    Engine::Connections _connections;
};

}  // namespace Scripts::Collecting
