#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace Engine;

// Headless frame length, seconds.
constexpr float kTweenFrame = 1.0f / 60.0f;
// Tweens running at once: well above what a stage shows (rings, tiles, holders, UI).
constexpr int kTweenCount = 1000;
// Frames run before counting, so pools and lists have reached their working size.
constexpr int kTweenWarmUpFrames = 10;

std::vector<Transform*> StartMovers(World& world) {
    std::vector<Transform*> movers;
    for (int i = 0; i < kTweenCount; ++i) {
        Transform& t = world.CreateObject("mover")->transform();
        Tweens::DOLocalMove(t, Vector3(static_cast<float>(i), 1.0f, 2.0f), 1.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
        movers.push_back(&t);
    }
    return movers;
}

// Steps a world whose only work is 1000 looping move tweens.
void BM_Step1000MoveTweens(benchmark::State& state) {
    World world;
    const std::int64_t beforeStart = AllocationCount();
    StartMovers(world);
    // Starting does allocate (objects, pooled records): a non-zero count here shows the counter works.
    state.counters["allocsToStart"] = static_cast<double>(AllocationCount() - beforeStart);
    for (int i = 0; i < kTweenWarmUpFrames; ++i)
        world.Step(kTweenFrame);
    const std::int64_t before = AllocationCount();
    for (auto _ : state)
        world.Step(kTweenFrame);
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["running"] = Tweens::Attach(world).RunningCount();
    state.SetItemsProcessed(state.iterations() * kTweenCount);
}
BENCHMARK(BM_Step1000MoveTweens);

// The same, while 20 of the tweens are killed and restarted every frame: ended records go back to
// the pool and new tweens take them, so churn costs no allocation either.
void BM_Step1000MoveTweensRestarting20PerFrame(benchmark::State& state) {
    // Tweens restarted per frame.
    constexpr int kRestartsPerFrame = 20;
    World world;
    std::vector<Transform*> movers = StartMovers(world);
    std::size_t next = 0;
    auto restart = [&] {
        for (int i = 0; i < kRestartsPerFrame; ++i) {
            Transform& t = *movers[next];
            next = (next + 1) % movers.size();
            Tweens::Kill(&t);
            Tweens::DOLocalMove(t, Vector3(0.0f, 3.0f, 0.0f), 0.5f).SetLoops(-1, LoopType::Yoyo);
        }
    };
    for (int i = 0; i < kTweenWarmUpFrames; ++i) {
        restart();
        world.Step(kTweenFrame);
    }
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        restart();
        world.Step(kTweenFrame);
    }
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["running"] = Tweens::Attach(world).RunningCount();
}
BENCHMARK(BM_Step1000MoveTweensRestarting20PerFrame);

}  // namespace

BENCHMARK_MAIN();
