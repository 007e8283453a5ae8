/*
 * Keeps one widget per goal of the current stage and counts it down as tiles are collected.
 * Widgets need both a stage and a panel, so they are spawned on each stage spawn and again when a
 * panel registers.
 */
#include "puzzle/goal/GoalService.h"

#include "platform/scene/World.h"

namespace Scripts::Goal {

void GoalService::Construct(GoalConfig& config, Collecting::ICollectingService& collectingService,
                            Stages::IStagesService& stagesService) {
    _config = &config;
    _stagesService = &stagesService;
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { SetupGoals(id, stage); });
    _connections.Add(collectingService.OnCollected(), [this](Tile::TileView& tile) { UpdateGoals(tile); });
}

void GoalService::SetupGoals(int, const Stages::StageConfig&) {
    // Handles whose widget is already gone come back null and are skipped.
    if (Engine::World* world = Engine::World::Current())
        for (const Engine::Handle<GoalView>& goal : _goals)
            if (GoalView* view = goal.Get())
                world->Destroy(view->gameObjectCached);
    _goals.clear();
    SpawnGoals();
}

void GoalService::RegisterAndSpawn(GoalMenu& menu) {
    _menu = Engine::Handle<GoalMenu>(&menu);
    SpawnGoals();
}

void GoalService::SpawnGoals() {
    GoalMenu* menu = _menu.Get();
    // With no panel yet, the spawn is left to RegisterAndSpawn.
    if (!menu || menu->IsDestroyed())
        return;
    for (const GoalDefinition& def : _stagesService->CurrentStage().goals) {
        GoalView* view = _config->prefab.Instantiate(menu->transformCached);
        if (!view)
            continue;
        view->Initialize(def);
        _goals.emplace_back(view);
    }
}

void GoalService::UpdateGoals(Tile::TileView& tile) {
    for (const Engine::Handle<GoalView>& handle : _goals) {
        GoalView* goal = handle.Get();
        // Kinds are matched by id, and the walk goes on after a match, so two goals of the same
        // kind both count the tile.
        if (goal && goal->def.tile && goal->def.tile->id == tile.GetId())
            goal->IncreaseCount();
    }
}

}  // namespace Scripts::Goal
