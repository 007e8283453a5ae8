#pragma once

#include <deque>
#include <string>
#include <vector>

#include "frame/stages/IStagesService.h"

namespace Scripts::UiTest {

// A stage flow driven by the test: it raises exactly the events it is told to and records the calls
// the UI makes.
class FakeStagesService final : public Stages::IStagesService {
public:
    FakeStagesService() { configs.emplace_back(); }

    Engine::EventView<int, const Stages::StageConfig&> OnStageSpawned() override { return spawned; }
    Engine::EventView<int> OnStageStarted() override { return started; }
    Engine::EventView<float> OnStageProgressChanged() override { return progress; }
    Engine::EventView<int, bool> OnStageFinished() override { return finished; }
    Engine::EventView<int> OnStageSkipped() override { return skipped; }

    const Stages::StageConfig& CurrentStage() const override { return configs[stageConfigIndex]; }
    int CurrentStageId() const override { return currentStageId; }
    bool IsPlaying() const override { return false; }
    bool IsFinished() const override { return false; }
    bool IsSuccessful() const override { return false; }

    void SpawnCurrentStage() override { calls.push_back("spawn"); }
    void StartCurrentStage() override { calls.push_back("start"); }
    void SkipCurrentStage() override { calls.push_back("skip"); }
    void JumpToStage(int) override { calls.push_back("jump"); }
    void FinishStageSuccess(float) override { calls.push_back("win"); }
    void ReportStageProgress(float value) override { progress.Raise(value); }
    void FinishStageFailure(float) override { calls.push_back("lose"); }

    // Raises the spawn of stage id with the config at index.
    void Spawn(int id, std::size_t index = 0) {
        currentStageId = id;
        stageConfigIndex = index;
        spawned.Raise(id, configs[index]);
    }

    Engine::Event<int, const Stages::StageConfig&> spawned;
    Engine::Event<int> started;
    Engine::Event<float> progress;
    Engine::Event<int, bool> finished;
    Engine::Event<int> skipped;
    std::deque<Stages::StageConfig> configs;  // deque: configs keep their address as tests add more
    std::size_t stageConfigIndex = 0;
    int currentStageId = 0;
    std::vector<std::string> calls;
};

}  // namespace Scripts::UiTest
