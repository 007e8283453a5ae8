#include <gtest/gtest.h>

#include "feedback/camerashake/CameraShakeView.h"
#include "platform/scene/World.h"

using Scripts::CameraShake::CameraShakeView;

namespace {

class CameraShakeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* o = world.CreateObject("Camera");
        o->transform().SetLocalPosition(rest);
        view = o->AddComponent<CameraShakeView>();
        view->clearStrength = 0.2f;
        view->clearDuration = 0.25f;
        view->crashStrength = 0.5f;
        view->crashDuration = 0.5f;
    }
    // Runs frames, returning the largest distance from rest seen.
    float Run(int frames) {
        float largest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
            largest = std::max(largest, (view->transform().localPosition() - rest).Magnitude());
        }
        return largest;
    }

    Engine::World world;
    Engine::Vector3 rest{0.0f, 0.0f, -2.0f};
    CameraShakeView* view = nullptr;
};

}  // namespace

TEST_F(CameraShakeViewTest, SwingsWithinItsStrengthAndComesBackToRest) {
    EXPECT_EQ(Run(5), 0.0f);  // still until asked
    view->Shake(view->clearStrength, view->clearDuration);
    const float largest = Run(16);  // the whole shake
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.2f * 1.3f);  // both axes together stay near the strength
    EXPECT_FALSE(view->IsShaking());
    EXPECT_EQ(view->transform().localPosition(), rest);
    EXPECT_EQ(Run(5), 0.0f);
}

TEST_F(CameraShakeViewTest, AWeakShakeNeverCutsAStrongOneShort) {
    view->Shake(view->crashStrength, view->crashDuration);
    Run(3);
    view->Shake(view->clearStrength, view->clearDuration);  // ignored: the crash is still stronger
    Run(18);                                                // past the clear's length
    EXPECT_TRUE(view->IsShaking());
    Run(12);
    EXPECT_FALSE(view->IsShaking());
    // Once the strong shake has died down, a clear starts afresh.
    view->Shake(view->clearStrength, view->clearDuration);
    EXPECT_TRUE(view->IsShaking());
}
