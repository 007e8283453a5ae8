/*
 * Checks the timing of the win celebration: finish and spawn events are raised on a fake stage
 * service, and the frames until the particle system plays again are counted.
 */
#include "frame/stages/StageFinishedParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/graphics/ParticleSystem.h"
#include "tests/ui/FakeStagesService.h"
#include "tests/ui/UiScreensFixture.h"

namespace Scripts::UiTest {
namespace {

class StageFinishedParticleSystemTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        container.RegisterInstance<Stages::IStagesService>(&stages);
        Engine::GameObject* o = world.CreateObject("Confetti");
        world.BeginBuild(*o);
        particles = o->AddComponent<Engine::ParticleSystem>();
        celebration = o->AddComponent<Stages::StageFinishedParticleSystem>();
        world.EndBuild(*o);
        Frames(1);
    }
    // Frames until the next burst starts (the system switches to playing); -1 when none in limit.
    int FramesToNextBurst(int limit) {
        // Stopping first means that isPlaying can only turn true through a new burst, not through
        // the last one still running.
        particles->Stop();
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (particles->isPlaying())
                return i;
        }
        return -1;
    }

    FakeStagesService stages;
    Engine::ParticleSystem* particles = nullptr;
    Stages::StageFinishedParticleSystem* celebration = nullptr;
};

TEST_F(StageFinishedParticleSystemTest, AWinBurstsOnTheNextFrameThenEveryThreeToFiveSeconds) {
    stages.finished.Raise(1, true);
    EXPECT_EQ(FramesToNextBurst(5), 1);
    for (int i = 0; i < 4; ++i) {
        const int frames = FramesToNextBurst(400);
        // At 60 frames a second the pause is 180 to 300 frames, with one more allowed for rounding
        // up to a whole frame. The limit of 400 lies beyond that, so -1 means no burst is coming.
        EXPECT_GE(frames, 3 * 60);
        EXPECT_LE(frames, 5 * 60 + 1);
    }
}

TEST_F(StageFinishedParticleSystemTest, ALossFiresNothingAndTheNextSpawnStopsBursts) {
    stages.finished.Raise(1, false);
    EXPECT_EQ(FramesToNextBurst(400), -1);
    stages.finished.Raise(1, true);
    EXPECT_EQ(FramesToNextBurst(5), 1);
    stages.Spawn(2);
    // Firing ends within the spawn event itself, before another frame runs.
    EXPECT_FALSE(celebration->IsFiring());
    EXPECT_EQ(FramesToNextBurst(400), -1);
}

}  // namespace
}  // namespace Scripts::UiTest
