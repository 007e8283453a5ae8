#pragma once

#include <string>

#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"

namespace Engine {
struct ReloadedAssets;
}

namespace Scripts::Stages {

class StagesService final : public IStagesService {
public:
    Engine::EventView<int, const StageConfig&> OnStageSpawned() override { return _onStageSpawned; }
    Engine::EventView<int> OnStageStarted() override { return _onStageStarted; }
    Engine::EventView<float> OnStageProgressChanged() override { return _onStageProgressChanged; }
    Engine::EventView<int, bool> OnStageFinished() override { return _onStageFinished; }
    Engine::EventView<int> OnStageSkipped() override { return _onStageSkipped; }

    const StageConfig& CurrentStage() const override;
    int CurrentStageId() const override { return _currentStageId; }
    bool IsPlaying() const override { return _isPlaying; }
    bool IsFinished() const override { return _isFinished; }
    bool IsSuccessful() const override { return _isSuccessful; }

    void Construct(StageList& stages, Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop);
    void SpawnCurrentStage() override;
    void StartCurrentStage() override;
    void SkipCurrentStage() override;
    void JumpToStage(int stageId) override;
    void FinishStageSuccess(float delay) override;
    void FinishStageFailure(float delay) override;
    void ReportStageProgress(float progress) override { _onStageProgressChanged.Raise(progress); }

    // Every frame: raises a waiting finish once its delay has run out and no pause reason is held
    // over it.
    void HandleDelayedStageFinished();
    const std::string& currentLoadedScene() const { return _currentLoadedScene; }

private:
    void Finish(bool success, float delay);
    void AdvanceStageId();
    void OnSceneLoaded(const std::string& sceneName);
    // A reload of the data folder (under --watch) that changed the stage on screen, or what it is
    // built from, builds it again in place: the menu stays the menu, and play goes on as play (from
    // the stage's start). A finished stage is left as it is; the next spawn builds the new data.
    void OnDataReloaded(const Engine::ReloadedAssets& reloaded);
    // Starts the stage rebuilt by a reload in play, unless play is held; then when it is let go.
    void RestartAfterReload();
    // The last reason that stood time still goes: a stage in play comes back after the countdown.
    void OnResuming(Pause::PauseReason released);
    void DropPendingFinish();

    Engine::Event<int, const StageConfig&> _onStageSpawned;
    Engine::Event<int> _onStageStarted;
    Engine::Event<float> _onStageProgressChanged;
    Engine::Event<int, bool> _onStageFinished;
    Engine::Event<int> _onStageSkipped;

    StageList* _stages = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    int _currentStageId = 0;
    bool _isPlaying = false;
    bool _isFinished = false;
    bool _isSuccessful = false;
    bool _stageResolved = false;
    bool _resolvePending = false;
    bool _resolveType = false;
    float _resolvePendingTimer = 0.0f;
    std::string _currentLoadedScene;
    const StageConfig* _spawnedStage = nullptr;  // the config the last spawn built
    bool _restartAfterReload = false;            // a reload rebuilt the stage in play; start it again
    // The scene that was active before a stage scene took over: made active again before the stage
    // scene is unloaded, so that the next stage is never built inside a scene on its way out.
    std::string _sceneBeforeStage;
    Engine::Connections _connections;
};

}  // namespace Scripts::Stages
