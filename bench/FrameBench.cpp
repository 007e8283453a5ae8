#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SceneRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/World.h"

namespace {

using namespace Engine;

// Headless frame length, seconds.
constexpr float kFrame = 1.0f / 60.0f;

// A stage-sized scene: many platforms, a ball with a trail, a few particle systems.
void BuildScene(World& world, Material& material, int platforms) {
    GameObject* camera = world.CreateObject("Camera");
    camera->AddComponent<Camera>();
    world.CreateObject("Light")->AddComponent<Light>();
    for (int i = 0; i < platforms; ++i) {
        GameObject* p = world.CreateObject("Platform");
        p->transform().SetPosition({static_cast<float>(i % 15), 0.0f, static_cast<float>(i / 15) * 20.0f});
        auto* r = p->AddComponent<MeshRenderer>();
        r->mesh = "Platform";
        r->material = &material;
    }
    GameObject* ball = world.CreateObject("Ball");
    ball->AddComponent<TrailRenderer>()->material = &material;
    for (int i = 0; i < 4; ++i) {
        auto* fx = world.CreateObject("Effect", &ball->transform())->AddComponent<ParticleSystem>();
        fx->rateOverTime = 30.0f;
        fx->Play();
    }
}

// One frame of steady play: the world's step and the building of the frame the renderer draws.
void BM_SteadyFrame(benchmark::State& state) {
    World world;
    Material material;
    BuildScene(world, material, static_cast<int>(state.range(0)));
    RenderFrame frame;
    GameObject* ball = world.Find("Ball");
    for (int i = 0; i < 240; ++i) {  // warm up: trails and particle pools reach their steady size
        ball->transform().Translate({0, 0, 0.2f});
        world.Step(kFrame);
        SceneRenderer::Build(world, frame);
    }
    std::int64_t frames = 0;
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        ball->transform().Translate({0, 0, 0.2f});
        world.Step(kFrame);
        SceneRenderer::Build(world, frame);
        ++frames;
    }
    state.counters["allocsPerFrame"] =
        frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_SteadyFrame)->Arg(150)->Arg(600);

}  // namespace
