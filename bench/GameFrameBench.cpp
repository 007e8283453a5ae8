// One headless frame of the shipped game while a stage is played: every service, component, tween
// and routine, no drawing. Row and snake holders with a finger held on the wall, and the QA bot
// playing (it taps through the menus and steers). Frames spent outside play (result screen, the
// next stage's spawn) run untimed and uncounted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "AllocationCounter.h"
#include "session/GameSession.h"

namespace {

// Frames run before timing, so pools, trails and particles reach their steady size.
constexpr int kWarmUpFrames = 120;

void PlayFrames(benchmark::State& state, const Bench::GameSessionOptions& options) {
    Bench::GameSession session(options);
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        session.Frame();
        session.RestartIfFinished();
    }
    std::int64_t frames = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const bool playing = session.IsPlaying();
        const std::int64_t before = AllocationCount();
        session.Frame();
        const std::int64_t made = AllocationCount() - before;
        if (playing && session.IsPlaying()) {
            allocations += made;
            ++frames;
        }
        if (!playing || !session.IsPlaying()) {
            // Not steady play: take the frame out of the timing too and move on to the next stage.
            state.PauseTiming();
            while (!session.IsPlaying()) {
                if (!session.RestartIfFinished())
                    session.Frame();
            }
            state.ResumeTiming();
        }
    }
    state.counters["allocsPerFrame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["playFrames"] = static_cast<double>(frames);
}

void BM_GameFrameRow(benchmark::State& state) {
    PlayFrames(state, {.snake = false, .bot = false, .sqlitePrefs = state.range(0) != 0});
}
BENCHMARK(BM_GameFrameRow)->ArgName("sqlite")->Arg(0)->Arg(1)->Iterations(600)->Repetitions(5);

void BM_GameFrameSnake(benchmark::State& state) {
    PlayFrames(state, {.snake = true, .bot = false, .sqlitePrefs = state.range(0) != 0});
}
BENCHMARK(BM_GameFrameSnake)->ArgName("sqlite")->Arg(0)->Arg(1)->Iterations(600)->Repetitions(5);

void BM_GameFrameBot(benchmark::State& state) {
    PlayFrames(state, {.snake = false, .bot = true, .sqlitePrefs = state.range(0) != 0});
}
BENCHMARK(BM_GameFrameBot)->ArgName("sqlite")->Arg(0)->Arg(1)->Iterations(600)->Repetitions(5);

// Spawning the largest shipped stage (the one with the most rings) from its main menu state, with
// the allocations it makes.
void BM_StageSpawnLargest(benchmark::State& state) {
    Bench::GameSession session({.stageId = static_cast<int>(state.range(0))});
    if (!session.error().empty()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    std::int64_t spawns = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        session.SpawnAndStart();
        allocations += AllocationCount() - before;
        ++spawns;
        state.PauseTiming();
        session.Frame();  // the spawn's deferred destroys and first frames, untimed
        state.ResumeTiming();
    }
    state.counters["allocsPerSpawn"] = static_cast<double>(allocations) / static_cast<double>(spawns);
}
BENCHMARK(BM_StageSpawnLargest)->ArgName("stageId")->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
