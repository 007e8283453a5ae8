#include "frame/stages/StagesService.h"

#include <algorithm>
#include <limits>

#include "frame/stages/StageSpawner.h"
#include "frame/stages/StagesPrefsStrings.h"
#include "platform/assets/AssetReload.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"

namespace Scripts::Stages {

using Engine::PlayerPrefs;

// Frames per second the game asks the platform for.
constexpr int kTargetFrameRate = 60;

using Pause::PauseReason;

void StagesService::Construct(StageList& stages, Pause::IPauseService& pauseService,
                              GameLoop::IPlayerLoop& playerLoop) {
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);
    _stages = &stages;
    _pauseService = &pauseService;
    // A negative id can only come from a damaged settings file; start over rather than index out of range.
    _currentStageId = std::max(0, PlayerPrefs::GetInt(StagesPrefsStrings::CURRENT_STAGE, 0));

    Engine::World& world = *Engine::World::Current();
    Engine::GameObject* spawner = world.CreateObject("StageSpawner");
    spawner->AddComponent<StageSpawner>()->Initialize(*this);
    _connections.Add(world.sceneLoaded,
                     [this](Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleDelayedStageFinished(); });
    _connections.Add(Engine::AssetReload::Applied(),
                     [this](const Engine::ReloadedAssets& reloaded) { OnDataReloaded(reloaded); });
    _connections.Add(pauseService.OnResuming(), [this](PauseReason released) { OnResuming(released); });
    _connections.Add(pauseService.OnReasonChanged(), [this](PauseReason, bool held) {
        if (!held)
            RestartAfterReload();
    });
}

namespace {

// Whether the stage or any asset it is built from (its theme, its tile kinds) took new values.
bool StageTouched(const StageConfig& stage, const Engine::ReloadedAssets& reloaded) {
    if (reloaded.Contains(&stage) || reloaded.Contains(stage.theme))
        return true;
    for (const auto& ring : stage.rings)
        if (reloaded.Contains(ring.tile))
            return true;
    for (const auto& goal : stage.goals)
        if (reloaded.Contains(goal.tile))
            return true;
    return false;
}

}  // namespace

void StagesService::OnDataReloaded(const Engine::ReloadedAssets& reloaded) {
    if (!_spawnedStage || _isFinished || _resolvePending)
        return;
    const StageConfig& stage = CurrentStage();
    if (&stage == _spawnedStage && !StageTouched(stage, reloaded))
        return;
    const bool wasPlaying = _isPlaying;
    Engine::Log::Info("Stage " + std::to_string(_currentStageId + 1) + " (" + stage.name() +
                      ") built again from the reloaded data");
    SpawnCurrentStage();
    // Play goes on as play, once nothing holds it (a tutorial card open at the save, say).
    _restartAfterReload = wasPlaying;
    RestartAfterReload();
}

void StagesService::RestartAfterReload() {
    if (!_restartAfterReload || _pauseService->IsPlayHeld())
        return;
    _restartAfterReload = false;
    StartCurrentStage();
}

void StagesService::OnResuming(PauseReason released) {
    // The player gets a moment to take the ball again; the countdown's own end is the moment.
    if (_isPlaying && released != PauseReason::Countdown)
        _pauseService->StartResumeCountdown();
}

void StagesService::DropPendingFinish() {
    _resolvePending = false;
    _pauseService->Release(PauseReason::FinishWait);
}

const StageConfig& StagesService::CurrentStage() const {
    // The id never goes negative, so the modulo stays inside the catalogue.
    const auto count = static_cast<int>(_stages->size());
    return *(*_stages)[static_cast<std::size_t>(_currentStageId % count)];
}

void StagesService::SpawnCurrentStage() {
    _restartAfterReload = false;
    // A finish still waiting belongs to the stage being replaced.
    if (_resolvePending)
        DropPendingFinish();
    _stageResolved = false;
    _isPlaying = false;
    _isFinished = false;
    _isSuccessful = false;

    Engine::World& world = *Engine::World::Current();
    // Only a scene that is still loaded is unloaded: a stage without a scene may have come in between.
    if (!_currentLoadedScene.empty()) {
        Engine::Scene* old = world.GetSceneByName(_currentLoadedScene);
        if (old && world.ActiveScene() == old && !_sceneBeforeStage.empty())
            world.SetActiveScene(world.GetSceneByName(_sceneBeforeStage));
        if (old)
            world.UnloadSceneAsync(_currentLoadedScene);
        _currentLoadedScene.clear();
    }
    const StageConfig& stage = CurrentStage();
    _spawnedStage = &stage;
    if (!stage.stageScene.empty()) {
        _currentLoadedScene = stage.stageScene;
        world.LoadSceneAsync(stage.stageScene);
    }
    _onStageSpawned.Raise(_currentStageId, stage);
    _onStageProgressChanged.Raise(0.0f);
}

void StagesService::OnSceneLoaded(const std::string& sceneName) {
    if (_currentLoadedScene.empty() || sceneName != _currentLoadedScene)
        return;
    Engine::World& world = *Engine::World::Current();
    Engine::Scene* active = world.ActiveScene();
    if (active && active->name() != _currentLoadedScene)
        _sceneBeforeStage = active->name();
    world.SetActiveScene(world.GetSceneByName(_currentLoadedScene));
}

void StagesService::StartCurrentStage() {
    // Nothing starts under a pause: the player could not see the stage begin.
    if (_pauseService->IsPlayHeld()) {
        Engine::Log::Info("[STAGES] Start ignored: play is paused");
        return;
    }
    _restartAfterReload = false;
    _isPlaying = true;
    _isFinished = false;
    _isSuccessful = false;
    _onStageStarted.Raise(_currentStageId);
}

void StagesService::FinishStageSuccess(float delay) {
    Finish(true, delay);
}

void StagesService::FinishStageFailure(float delay) {
    Finish(false, delay);
}

void StagesService::Finish(bool success, float delay) {
    // The first finish of a stage decides it: a later call, while that finish waits or after it was
    // raised, changes nothing, so the flags always tell the kind of finish the stage gets.
    if (_stageResolved || _resolvePending)
        return;
    _isPlaying = false;
    _isFinished = true;
    _isSuccessful = success;
    // A finish asked for while play is held waits, like one with a delay, until the last reason
    // is released.
    if (delay > 0.0f || _pauseService->IsPlayHeld()) {
        _resolvePending = true;
        _resolveType = success;
        _resolvePendingTimer = delay > 0.0f ? delay : 0.0f;
        _pauseService->Hold(PauseReason::FinishWait);
        return;
    }
    _stageResolved = true;
    // The gold paid for the stage and the next stage id are stored together, so that a crash can
    // neither pay a stage twice nor lose its pay.
    const PlayerPrefs::Transaction stageEnd;
    // Handlers still see the finished stage as current; the id moves on afterwards.
    _onStageFinished.Raise(_currentStageId, success);
    if (success)
        AdvanceStageId();
}

void StagesService::AdvanceStageId() {
    // The id only grows; it stops at the largest int rather than overflow.
    if (_currentStageId < std::numeric_limits<int>::max())
        ++_currentStageId;
    PlayerPrefs::SetInt(StagesPrefsStrings::CURRENT_STAGE, _currentStageId);
}

void StagesService::HandleDelayedStageFinished() {
    if (!_resolvePending)
        return;
    // Game time: the wait stands while a pause stops time.
    if (_resolvePendingTimer > 0.0f) {
        _resolvePendingTimer -= Engine::Time::deltaTime();
        if (_resolvePendingTimer > 0.0f)
            return;
    }
    // A window, card or advert over the waiting finish keeps the result back until it goes.
    if (_pauseService->IsHeldBesides(PauseReason::FinishWait))
        return;
    DropPendingFinish();
    if (_resolveType)
        FinishStageSuccess(0.0f);
    else
        FinishStageFailure(0.0f);
}

void StagesService::JumpToStage(int stageId) {
    // A finish still waiting for its delay belongs to the stage being left.
    _resolvePending = false;
    _currentStageId = std::max(0, stageId);
    SpawnCurrentStage();
}

void StagesService::SkipCurrentStage() {
    _onStageSkipped.Raise(_currentStageId);
    AdvanceStageId();
    SpawnCurrentStage();
}

}  // namespace Scripts::Stages
