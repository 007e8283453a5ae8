/*
 * Stands in for the stage flow by turning calls straight into events that carry the current id,
 * with no gameplay behind them. The playing, finished and successful flags stay false, and
 * finishing a stage leaves the id alone; jumping and skipping change it. The events and the id are
 * public, so a test can also raise an event with an id that differs from the current one.
 */
#pragma once

#include "frame/stages/IStagesService.h"

namespace TestSupport {

// A stage flow whose events the test raises by hand.
class FakeStagesService final : public Scripts::Stages::IStagesService {
public:
    Engine::EventView<int, const Scripts::Stages::StageConfig&> OnStageSpawned() override { return spawned; }
    Engine::EventView<int> OnStageStarted() override { return started; }
    Engine::EventView<float> OnStageProgressChanged() override { return progress; }
    Engine::EventView<int, bool> OnStageFinished() override { return finished; }
    Engine::EventView<int> OnStageSkipped() override { return skipped; }
    const Scripts::Stages::StageConfig& CurrentStage() const override { return config; }
    int CurrentStageId() const override { return id; }
    bool IsPlaying() const override { return false; }
    bool IsFinished() const override { return false; }
    bool IsSuccessful() const override { return false; }
    void SpawnCurrentStage() override { spawned.Raise(id, config); }
    void JumpToStage(int stageId) override {
        // Set before the spawn, so that handlers receive the new id.
        id = stageId;
        SpawnCurrentStage();
    }
    void StartCurrentStage() override { started.Raise(id); }
    void SkipCurrentStage() override {
        // Order matters: skipped carries the old id, spawned the next one. With id 4, handlers see
        // skipped 4 and then spawned 5.
        skipped.Raise(id);
        ++id;
        spawned.Raise(id, config);
    }
    void FinishStageSuccess(float) override { finished.Raise(id, true); }
    void ReportStageProgress(float value) override { progress.Raise(value); }
    void FinishStageFailure(float) override { finished.Raise(id, false); }

    Engine::Event<int, const Scripts::Stages::StageConfig&> spawned;
    Engine::Event<int> started;
    Engine::Event<float> progress;
    Engine::Event<int, bool> finished;
    Engine::Event<int> skipped;
    Scripts::Stages::StageConfig config;
    int id = 0;
};

}  // namespace TestSupport
