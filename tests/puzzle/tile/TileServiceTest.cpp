/*
 * Runs the tile service inside a PuzzleWorld and checks where tiles appear, when their setup is
 * announced, and what respawning and jumping do to them. The order of calls matters: a test first
 * adds its stage and adjusts tilesConfig, then calls Compose(), and then steps the world before it
 * reads AllTiles().
 */
#include "puzzle/tile/TileService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

class TileFixture : public ::testing::Test {
protected:
    // Called by each test instead of from SetUp(), so that the stage and settings are in place
    // first. tiles is null until this has run.
    void Compose() {
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        tiles = &w.Get<Tile::ITileService>();
    }
    PuzzleWorld w;
    Tile::ITileService* tiles = nullptr;
};

TEST_F(TileFixture, TilesFloatAtTheirSlotBeyondTheirRing) {
    Stages::StageConfig& stage = w.AddStage();
    // Slots are 20 degrees apart, so slot 10 is at 200 and slot 9 at 180; the 30.0f of the last
    // ring does not shift its tile. The ring without a kind gives no tile but keeps its place in
    // depth: the rings stand 20 apart, and the tiles are at 25, 65 and 85.
    stage.rings.push_back({{}, 0.0f, &w.Kind("A"), 10});
    stage.rings.push_back({{}, 0.0f, nullptr, 3});
    stage.rings.push_back({{}, 0.0f, &w.Kind("B"), 0});
    stage.rings.push_back({{}, 30.0f, &w.Kind("A"), 9});
    Compose();
    w.Step();
    const auto& all = tiles->AllTiles();
    ASSERT_EQ(all.size(), 3u);
    const float r = 7.5f * 0.9f;
    struct Case {
        float degrees, z;
        const char* id;
    };
    // Ring 0 at 25 with the defaults; slot 10 is 200 degrees, below the axis towards -x.
    const Case cases[] = {{200.0f, 25.0f, "A"}, {0.0f, 65.0f, "B"}, {180.0f, 85.0f, "A"}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const float a = cases[i].degrees * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 p = all[i]->transformCached->position();
        // The angle runs from +y towards +x, hence sine for x and cosine for y. With r = 6.75, 200
        // degrees gives about (-2.31, -6.34).
        EXPECT_NEAR(p.x, r * std::sin(a), 1e-3f) << i;
        EXPECT_NEAR(p.y, r * std::cos(a), 1e-3f) << i;
        EXPECT_FLOAT_EQ(p.z, cases[i].z) << i;
        EXPECT_EQ(all[i]->GetId(), cases[i].id);
        EXPECT_FALSE(all[i]->isCollected);
        EXPECT_EQ(all[i]->transformCached->parent(), nullptr);  // not spinning with its ring
    }
    EXPECT_LT(all[0]->transformCached->position().x, 0.0f);
}

TEST_F(TileFixture, StageWithoutTileKindsHasNoTilesButStillAnnouncesThem) {
    Stages::StageConfig& stage = w.AddStage();
    stage.rings.push_back({{}, 0.0f, nullptr, 10});
    Compose();
    int setups = 0;
    Engine::Connections connections;
    // Connected before Step(), since the signal is raised during that step. The counter is
    // declared before the connections and so outlives them.
    connections.Add(tiles->OnSetupTiles(), [&] { ++setups; });
    w.Step();
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(tiles->AllTiles().empty());
}

TEST_F(TileFixture, DurationIsTheLongerOfMoveAndJump) {
    w.AddStage().rings.push_back({});
    w.tilesConfig.moveDuration = 0.8f;
    w.tilesConfig.jumpDuration = 0.5f;
    Compose();
    EXPECT_FLOAT_EQ(tiles->Duration(), 0.8f);
}

TEST_F(TileFixture, RespawnDestroysCollectedTilesToo) {
    Stages::StageConfig& stage = w.AddStage();
    stage.rings.push_back({{}, 0.0f, &w.Kind("A"), 9});
    Compose();
    w.Step();
    // A handle can still be asked whether its object is alive after the respawn has destroyed it,
    // which a plain reference could not.
    Engine::Handle<Tile::TileView> old = tiles->AllTiles()[0];
    old->isCollected = true;
    w.Stages().SpawnCurrentStage();
    w.Step();
    EXPECT_FALSE(old.IsAlive());
    ASSERT_EQ(tiles->AllTiles().size(), 1u);
    EXPECT_FALSE(tiles->AllTiles()[0]->isCollected);
}

TEST_F(TileFixture, JumpLandsInTheParentAndASecondJumpRestartsFromWhereTheTileIs) {
    w.AddStage().rings.push_back({{}, 0.0f, &w.Kind("A"), 9});
    w.tilesConfig.moveEase = Engine::Ease::Linear;  // so one frame moves the tile only a little
    Compose();
    w.Step();
    Tile::TileView& tile = *tiles->AllTiles()[0];
    Engine::GameObject* a = w.world.CreateObject("HolderA");
    Engine::GameObject* b = w.world.CreateObject("HolderB");
    a->transform().SetPosition({2, 0, 30});
    b->transform().SetPosition({-2, 0, 30});
    // The parent is set before the move starts, because the jump ends at the position of the
    // tile's parent.
    tile.transformCached->SetParent(&a->transform(), true);
    tile.MoveToHolder(1.0f);
    w.Step(10);
    const Engine::Vector3 midway = tile.transformCached->position();
    // Proves that the first jump is still under way after ten frames; otherwise the second one
    // would interrupt nothing.
    EXPECT_GT((midway - a->transform().position()).Magnitude(), 0.01f);
    tile.transformCached->SetParent(&b->transform(), true);
    tile.MoveToHolder(0.5f);
    w.Step(1);
    // Cut where it was: no jump back to the start of the first jump.
    EXPECT_LT((tile.transformCached->position() - midway).Magnitude(), 1.0f);
    // Enough frames for the second jump to finish. The tile must then rest on HolderB, not
    // HolderA, at normal scale and with its glow stopped.
    w.Step(40);
    EXPECT_LT((tile.transformCached->position() - b->transform().position()).Magnitude(), 1e-3f);
    EXPECT_NEAR(tile.transformCached->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(tile.glowEffect->isPlaying());
}

}  // namespace
