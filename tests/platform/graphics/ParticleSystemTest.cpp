#include "platform/graphics/ParticleSystem.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/scene/World.h"

namespace {

// Rates far past what data allows (the inspector can set any number) end the frame and fill the
// system to its limit; the float debt of such a rate used to stop counting down and hang the frame.
TEST(ParticleSystem, AHugeRateEndsTheFrameAndStopsAtTheLimit) {
    const float rates[] = {1.0e30f, std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::infinity()};
    for (const float rate : rates) {
        SCOPED_TRACE(rate);
        Engine::World world;
        Engine::GameObject* object = world.CreateObject("Sparks");
        world.BeginBuild(*object);
        auto* particles = object->AddComponent<Engine::ParticleSystem>();
        particles->maxParticles = 40;
        particles->startLifetime = {5.0f, 5.0f};
        particles->looping = true;
        world.EndBuild(*object);
        particles->Play();
        particles->rateOverTime = rate;
        for (int frame = 0; frame < 3; ++frame)
            world.Step(1.0f / 60.0f);
        EXPECT_EQ(particles->particleCount(), 40);
        world.Clear();
    }
}

// An ordinary rate still emits its particles, the fractions carried from frame to frame.
TEST(ParticleSystem, ARateEmitsItsParticlesOverTime) {
    Engine::World world;
    Engine::GameObject* object = world.CreateObject("Sparks");
    world.BeginBuild(*object);
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    particles->startLifetime = {5.0f, 5.0f};
    particles->looping = true;
    particles->duration = 10.0f;
    world.EndBuild(*object);
    particles->rateOverTime = 45.0f;
    particles->Play();
    for (int frame = 0; frame < 60; ++frame)
        world.Step(1.0f / 60.0f);
    EXPECT_NEAR(particles->particleCount(), 45, 1);
    world.Clear();
}

}  // namespace
