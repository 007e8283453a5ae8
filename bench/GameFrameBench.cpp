#include <benchmark/benchmark.h>

#include <stdexcept>

#include "AllocationCounter.h"
#include "frame/GameTypes.h"
#include "frame/stages/IStagesService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/container/CompositionRoot.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"

namespace {

using namespace Engine;

// Headless frame length, seconds.
constexpr float kFrame = 1.0f / 60.0f;

// One frame of the shipped game while a stage is played, with the player's finger held on the wall.
void BM_ComposedGameFrame(benchmark::State& state) {
    Scripts::RegisterGameTypes();
    SqlitePrefsStore prefs(":memory:");
    PlayerPrefs::SetStore(&prefs);
    AssetDatabase db(TILETUBE_DATA_DIR);
    DataErrors errors;
    db.LoadAll(errors);
    if (!errors.empty()) {
        state.SkipWithError(errors.Joined().c_str());
        return;
    }
    Screen::SetSize(1080, 1920);
    Input::Reset();
    World world;
    world.SetSceneBuilder(&db);
    world.LoadSceneAsync(0);
    for (int i = 0; i < 10; ++i)
        world.Step(kFrame);
    auto& stages = CompositionRoot::Current()->container()->Resolve<Scripts::Stages::IStagesService>();
    stages.StartCurrentStage();
    Input::BeginFrame();
    Input::SetPointer(true, 560.0f, 700.0f);
    for (int i = 0; i < 60; ++i) {  // warm up: pools, trails and particles reach their steady size
        Input::BeginFrame();
        Input::SetPointer(true, 560.0f, 700.0f);
        world.Step(kFrame);
    }
    std::int64_t frames = 0;
    std::int64_t respawnAllocations = 0;
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        Input::BeginFrame();
        Input::SetPointer(true, 560.0f, 700.0f);
        world.Step(kFrame);
        ++frames;
        if (!stages.IsPlaying()) {  // a finished stage is spawned and started again outside the count
            state.PauseTiming();
            const std::int64_t respawnStart = AllocationCount();
            stages.SpawnCurrentStage();
            stages.StartCurrentStage();
            respawnAllocations += AllocationCount() - respawnStart;
            state.ResumeTiming();
        }
    }
    state.counters["allocsPerFrame"] =
        frames ? static_cast<double>(AllocationCount() - before - respawnAllocations) /
                     static_cast<double>(frames)
               : 0.0;
    world.Clear();
    PlayerPrefs::SetStore(nullptr);
}
BENCHMARK(BM_ComposedGameFrame)->Iterations(600);

}  // namespace
