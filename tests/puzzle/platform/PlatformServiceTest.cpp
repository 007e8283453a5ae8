/*
 * Checks how the platform service turns a stage's ring configs into ring and piece objects,
 * animates them into place and replaces them on respawn. Each test adds its stage and any config
 * changes before Compose, then steps the world, because the first step spawns the stage. A kept
 * RingsToData reference shows later changes too, so tests read it again after more steps.
 */
#include "puzzle/platform/PlatformService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

// Turns the indices to fill into a ring's slot flags. A repeated index is harmless, and one
// outside the length makes at() throw instead of writing past the end.
std::vector<bool> Slots(std::initializer_list<int> set, int length = 15) {
    std::vector<bool> slots(static_cast<std::size_t>(length), false);
    for (int k : set)
        slots.at(static_cast<std::size_t>(k)) = true;
    return slots;
}

class PlatformFixture : public ::testing::Test {
protected:
    // Bindings come first, then the eager services; rings stays null until this has run, so tests
    // call it before they subscribe or read.
    void Compose() {
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        rings = &w.Get<Platform::IPlatformService>();
    }
    PuzzleWorld w;
    Platform::IPlatformService* rings = nullptr;
};

TEST_F(PlatformFixture, RingsStandOneSpacingApartAndSlotsSettleOnTheWallAfterShowing) {
    Stages::StageConfig& stage = w.AddStage();
    stage.rings.push_back({Slots({0, 1, 9}, 19), 0.0f, nullptr, 10});
    stage.rings.push_back({Slots({4, 18}, 19), 0.0f, nullptr, 10});
    stage.rings.push_back({{}, 0.0f, nullptr, 10});
    w.platformConfig.showDistance = 1000.0f;
    Compose();
    int setupRings = 0;
    std::size_t ringsAtSetup = 0;
    Engine::Connections connections;
    // Subscribed before the first step, since that step raises the event. Recording the size
    // proves that the rings are already in the map when listeners hear of them.
    connections.Add(rings->OnSetupRings(), [&] {
        ++setupRings;
        ringsAtSetup = rings->RingsToData().size();
    });
    w.Step();  // spawn
    ASSERT_EQ(setupRings, 1);
    EXPECT_EQ(ringsAtSetup, 3u);
    const auto& map = rings->RingsToData();
    ASSERT_EQ(map.size(), 3u);
    for (std::size_t i = 0; i < map.size(); ++i)
        EXPECT_FLOAT_EQ(map[i].ring->position().z, 20.0f * static_cast<float>(i + 1)) << "ring " << i;
    ASSERT_EQ(map[0].data.platforms.size(), 3u);
    ASSERT_EQ(map[1].data.platforms.size(), 2u);
    EXPECT_TRUE(map[2].data.platforms.empty());
    EXPECT_EQ(map[0].data.platforms[0]->rendererCached->sharedMaterial(), &w.platformMaterial);

    w.Step(30);  // the show animation (0.25 s) brings every piece into its slot
    // Half the fake environment's size of 15, the distance from the tube's axis to its wall.
    const float r = 7.5f;
    // The piece index counts filled slots only: ring 0 piece 2 is slot 9, so 9 * 20 = 180 degrees,
    // and ring 1 piece 0 is slot 4, at 80.
    struct Case {
        std::size_t ring, piece;
        float degrees;
    };
    // Slot k at k * 20 degrees from straight up towards +x; slot 18 wraps onto slot 0.
    const Case cases[] = {{0, 0, 0.0f}, {0, 1, 20.0f}, {0, 2, 180.0f}, {1, 0, 80.0f}, {1, 1, 0.0f}};
    for (const Case& c : cases) {
        const float a = c.degrees * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 p = map[c.ring].data.platforms[c.piece]->transformCached->position();
        EXPECT_NEAR(p.x, r * std::sin(a), 1e-3f) << "ring " << c.ring << " piece " << c.piece;
        EXPECT_NEAR(p.y, r * std::cos(a), 1e-3f) << "ring " << c.ring << " piece " << c.piece;
        EXPECT_NEAR(p.z, 20.0f * static_cast<float>(c.ring + 1), 1e-3f);
    }
    for (const auto& entry : map) {
        EXPECT_TRUE(entry.data.isVisible);
        EXPECT_FALSE(entry.data.isShowing);
        EXPECT_NEAR(entry.ring->localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(PlatformFixture, NewRingsStartEnlargedAndRolledWithinTheConfiguredBounds) {
    Stages::StageConfig& stage = w.AddStage();
    for (int i = 0; i < 20; ++i)
        stage.rings.push_back({Slots({0}), 0.0f, nullptr, 10});
    w.platformConfig.showDistance = -1000.0f;  // nothing shows: the start pose stays
    Compose();
    w.Step();
    for (const auto& entry : rings->RingsToData()) {
        const Engine::Vector3 s = entry.ring->localScale();
        EXPECT_GE(s.x, 1.3f);
        EXPECT_LE(s.x, 1.7f);
        EXPECT_FLOAT_EQ(s.x, s.z);
        const float roll = entry.ring->eulerAngles().z;
        // Folds the angle into -180 to 180 before the bound check, so a reading of 300 counts as a
        // roll of -60.
        const float signedRoll = roll > 180.0f ? roll - 360.0f : roll;
        EXPECT_LE(std::abs(signedRoll), 90.0f + 1e-3f);
        EXPECT_FALSE(entry.data.isShowing);
    }
}

TEST_F(PlatformFixture, ARingShowsOnceWithinShowDistanceThenSpinsEachWay) {
    Stages::StageConfig& stage = w.AddStage();
    stage.rings.push_back({Slots({0}), 90.0f, nullptr, 10});
    stage.rings.push_back({Slots({0}), -90.0f, nullptr, 10});
    w.platformConfig.showDistance = 20.0f;  // ring 0 stands exactly this far ahead of the ball
    Compose();
    w.Step();
    const auto& map = rings->RingsToData();
    w.Step();
    EXPECT_TRUE(map[0].data.isShowing);
    EXPECT_FALSE(map[1].data.isShowing);  // 40 ahead
    w.Step(15);                           // 0.25 s of show has run out
    ASSERT_TRUE(map[0].data.isVisible);
    const float before = map[0].ring->eulerAngles().z;
    w.Step(30);  // half a second at 90 degrees per second
    float turned = map[0].ring->eulerAngles().z - before;
    // Euler angles wrap at 360: from 350 to 35 the difference is -315, and adding 360 gives the 45
    // degrees really turned.
    if (turned < 0.0f)
        turned += 360.0f;
    EXPECT_NEAR(turned, 45.0f, 0.5f);

    // With the ball at z = 20, the second ring at z = 40 is exactly the show distance away. The 20
    // frames that follow last a third of a second, longer than the 0.25 s show.
    w.ball->MoveTo({0, -7.5f, 20.0f});
    w.Step(20);
    ASSERT_TRUE(map[1].data.isVisible);
    const float before1 = map[1].ring->eulerAngles().z;
    w.Step(30);
    float turned1 = map[1].ring->eulerAngles().z - before1;
    if (turned1 > 0.0f)
        turned1 -= 360.0f;
    EXPECT_NEAR(turned1, -45.0f, 0.5f);
}

TEST_F(PlatformFixture, RespawnReplacesEveryRingAndPlatform) {
    Stages::StageConfig& first = w.AddStage();
    first.rings.push_back({Slots({0, 1, 2}), 0.0f, nullptr, 10});
    first.rings.push_back({Slots({3}), 0.0f, nullptr, 10});
    Compose();
    w.Step();
    // Handles instead of plain pointers, because they are asked about the objects after the
    // respawn has destroyed them.
    Engine::Handle<Engine::GameObject> oldRing(&rings->RingsToData()[0].ring->gameObject());
    Engine::Handle<Engine::GameObject> oldPiece(rings->RingsToData()[0].data.platforms[0]->gameObjectCached);
    first.rings.pop_back();
    w.Stages().SpawnCurrentStage();
    // The ring list is already replaced when the call returns, while the old objects are checked
    // only after another step.
    EXPECT_EQ(rings->RingsToData().size(), 1u);
    w.Step();
    EXPECT_FALSE(oldRing.IsAlive());
    EXPECT_FALSE(oldPiece.IsAlive());
    // These are the new ring's pieces for slots 0, 1 and 2; a survivor of the four old pieces
    // would raise the count.
    EXPECT_EQ(w.world.FindComponents<Platform::PlatformView>().size(), 3u);
}

TEST_F(PlatformFixture, AStageWithoutRingsStillAnnouncesItsRings) {
    w.AddStage();
    Compose();
    int setupRings = 0;
    Engine::Connections connections;
    connections.Add(rings->OnSetupRings(), [&] { ++setupRings; });
    w.Step(3);
    // Listeners can rely on the event even when there is nothing to lay out, and the extra frames
    // show that it is not repeated.
    EXPECT_EQ(setupRings, 1);
    EXPECT_TRUE(rings->RingsToData().empty());
}

}  // namespace
