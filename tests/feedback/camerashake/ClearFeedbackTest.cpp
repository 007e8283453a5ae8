/*
 * Plays one clear in the shipped puzzle and checks the two reactions to it: the camera shakes at
 * once, and a burst that follows some frames later takes its colour from the cleared kind's
 * material.
 */
#include <gtest/gtest.h>

#include "feedback/camerashake/CameraShakeService.h"
#include "feedback/camerashake/CameraShakeView.h"
#include "platform/graphics/Camera.h"
#include "platform/render/Material.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/matching/MatchingEffectView.h"
#include "puzzle/matching/MatchingService.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;

// A clear with the shipped puzzle: the camera shakes and the burst takes the cleared kind's colour.
TEST(ClearFeedback, AClearShakesTheCameraAndBurstsInTheKindsColour) {
    PuzzleTest::PuzzleWorld w;
    w.AddStage(5).rings.push_back({});
    Engine::Material berry;
    berry.color = {0.9f, 0.1f, 0.2f, 1.0f};
    w.Kind("A").material = &berry;
    auto* shake =
        w.camera->GetCameraView().cameraObject->gameObject().AddComponent<CameraShake::CameraShakeView>();
    w.RegisterCore();
    w.BindShippedPuzzle();
    // Eager, because the test never asks for this service itself and it has to be in place before
    // the clear.
    w.container.Bind<CameraShake::ICameraShakeService, CameraShake::CameraShakeService>(
        Engine::Creation::Eager);
    w.Compose();
    w.Step();
    for (int i = 0; i < 3; ++i)
        w.PutTile(i, "A");
    // Three matching tiles in place do not shake the camera yet; the collection below does.
    EXPECT_FALSE(shake->IsShaking());
    static_cast<Matching::MatchingService&>(w.Get<Matching::IMatchingService>()).CollectHolders();
    EXPECT_TRUE(shake->IsShaking());
    w.Step(12);  // past the side move: the middle tile has its burst
    // Without this flag the loop would pass when no effect exists at all.
    bool burst = false;
    for (auto* effect : w.world.FindComponents<Matching::MatchingEffectView>()) {
        burst = true;
        EXPECT_EQ(effect->particleCached->startColor, berry.color);
        EXPECT_FALSE(effect->particleCached->useMaterialColor);
        EXPECT_GT(effect->particleCached->particleCount(), 0);
    }
    EXPECT_TRUE(burst);
    // By now 42 steps have passed since the clear.
    w.Step(30);
    EXPECT_FALSE(shake->IsShaking());
}
