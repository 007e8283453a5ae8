#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ball_run/ball/IBallService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "puzzle/holder/HolderConfig.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/holder/WallPoints.h"
#include "puzzle/tile/ITileService.h"

namespace Scripts::Holder {

class HolderService final : public IHolderService {
public:
    const std::vector<std::unique_ptr<TileHolder>>& AllHolders() const override { return _allHolders; }
    const std::vector<TileHolder*>& Holders() const override { return _holders; }
    HolderParentView* Parent() const override { return _parent; }
    bool IsSnake() const override { return _config->snake; }
    bool IsHolderAvailable() const override;
    void FillEmptyHolder(Tile::TileView& tile) override;
    std::vector<TileHolder*> GetEmptyHolders() const override;
    Engine::Vector3 GetPosition(int index) const override;
    void SetupHolderVisuals(int index, TileHolder& holder) override;

    void Construct(HolderConfig& config, Stages::IStagesService& stagesService,
                   Ball::IBallService& ballService, Environment::IEnvironmentService& environmentService,
                   Stages::StageList& stages, GameLoop::IPlayerLoop& playerLoop);

    // On every spawn: activates and lays out the stage's holders, empty.
    void SetupHolders(int id, const Stages::StageConfig& stage);
    // On every finish: hides the stage's holders with their tiles.
    void HideHolders(int id, bool success);
    // Every frame until the stage is finished: carries the holders with the ball.
    void HandlePosition();

    // The wall points by whole degree, 0 to 359, each with its direction.
    const std::vector<std::pair<Engine::Vector3, Engine::Vector3>>& EnvironmentPositions() const {
        return _environmentPositions;
    }
    // The same wall points with the nearest-point search the snake uses.
    const WallPoints& Wall() const { return _wallPoints; }

private:
    void InitializeHolder();
    void SetupHolder(std::size_t index, int count);
    void MoveSnakeHolder(std::size_t index, const Engine::Vector3& anchor, float deltaTime);
    // Where the backdrop stands: the row's centre, its z taken from the given anchor z.
    Engine::Vector3 RowCentre(float anchorZ) const;

    HolderConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Ball::IBallService* _ballService = nullptr;
    Environment::IEnvironmentService* _environmentService = nullptr;
    std::vector<std::unique_ptr<TileHolder>> _allHolders;
    std::vector<TileHolder*> _holders;
    HolderParentView* _parent = nullptr;
    std::vector<std::pair<Engine::Vector3, Engine::Vector3>> _environmentPositions;
    WallPoints _wallPoints;
    Engine::Connections _connections;
};

}  // namespace Scripts::Holder
