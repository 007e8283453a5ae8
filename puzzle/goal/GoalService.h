#pragma once

#include <vector>

#include "frame/stages/IStagesService.h"
#include "platform/core/Handle.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/goal/GoalConfig.h"
#include "puzzle/goal/GoalMenu.h"
#include "puzzle/goal/IGoalService.h"

namespace Scripts::Goal {

class GoalService final : public IGoalService {
public:
    const std::vector<Engine::Handle<GoalView>>& Goals() const override { return _goals; }
    void RegisterAndSpawn(GoalMenu& menu) override;

    void Construct(GoalConfig& config, Collecting::ICollectingService& collectingService,
                   Stages::IStagesService& stagesService);

    // On every spawn: replaces the widgets by the new stage's.
    void SetupGoals(int id, const Stages::StageConfig& stage);
    // On every collection: counts the kind on every goal of it.
    void UpdateGoals(Tile::TileView& tile);

private:
    void SpawnGoals();

    GoalConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    std::vector<Engine::Handle<GoalView>> _goals;
    Engine::Handle<GoalMenu> _menu;
    Engine::Connections _connections;
};

}  // namespace Scripts::Goal
