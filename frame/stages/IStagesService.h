#pragma once

#include "frame/stages/StageConfig.h"
#include "platform/core/Event.h"

namespace Scripts::Stages {

// The single authority on the life of a stage: spawn, start, finish (now or after a delay), skip.
class IStagesService {
public:
    virtual ~IStagesService() = default;

    // The stage was (re)built from its config; raised on every spawn.
    virtual Engine::EventView<int, const StageConfig&> OnStageSpawned() = 0;
    // Play has begun.
    virtual Engine::EventView<int> OnStageStarted() = 0;
    // Progress of the stage; raised with 0 on every spawn.
    virtual Engine::EventView<float> OnStageProgressChanged() = 0;
    // Tells the listeners how far play has come (0 at the start, 1 at the finish).
    virtual void ReportStageProgress(float progress) = 0;
    // The stage was won (true) or lost; at most once per spawned stage, with the finished stage's id.
    virtual Engine::EventView<int, bool> OnStageFinished() = 0;
    // The stage with this id was skipped; the next one is spawned right after.
    virtual Engine::EventView<int> OnStageSkipped() = 0;

    // Config of the current stage id (the catalogue entry at the id modulo its length).
    virtual const StageConfig& CurrentStage() const = 0;
    virtual int CurrentStageId() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsSuccessful() const = 0;

    // Builds (or rebuilds) the current stage.
    virtual void SpawnCurrentStage() = 0;
    // Begins play.
    virtual void StartCurrentStage() = 0;
    // Leaves the current stage unplayed and spawns the next.
    virtual void SkipCurrentStage() = 0;
    // Developer tools: makes stageId current and spawns it, storing nothing (the caller decides
    // where the settings go).
    virtual void JumpToStage(int stageId) = 0;
    // Wins the stage, after delay seconds when positive.
    virtual void FinishStageSuccess(float delay) = 0;
    // Loses the stage, after delay seconds when positive.
    virtual void FinishStageFailure(float delay) = 0;
};

}  // namespace Scripts::Stages
