/*
 * Checks the holder row through a composed PuzzleWorld: where the holders stand, which frame
 * pieces show, how many are pooled, how tiles take and free them, and what a finished stage or the
 * snake setting changes. Each test adds its stages and edits holderConfig before composing, then
 * steps the world once so that the stage spawns and Holders() has a row to check. Table tests
 * build a fresh world for each case, so no state carries over between cases; the other tests share
 * the fixture's world and its holders pointer, which is null until Compose() runs.
 */
#include "puzzle/holder/HolderService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

class HolderFixture : public ::testing::Test {
protected:
    // Call this after adding stages and changing holderConfig. It does not step the world, so a
    // test can still look at the state before the first spawn.
    void Compose() {
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        holders = &w.Get<Holder::IHolderService>();
    }
    PuzzleWorld w;
    Holder::IHolderService* holders = nullptr;
};

TEST_F(HolderFixture, RowIsCentredOnItsOffsetOneScaleApartAndFollowsTheBallAlongZ) {
    struct Case {
        int count;
        float scale, offsetX;
        std::vector<float> xs;
    };
    // Holder i is expected at offsetX + (i - (count - 1) / 2) * scale. Two holders at scale 2 and
    // offset 3 give 3 - 1 = 2 and 3 + 1 = 4; an even count leaves no holder on the offset itself.
    const Case cases[] = {{3, 1.0f, 0.0f, {-1.0f, 0.0f, 1.0f}},
                          {4, 1.0f, 0.0f, {-1.5f, -0.5f, 0.5f, 1.5f}},
                          {2, 2.0f, 3.0f, {2.0f, 4.0f}},
                          {1, 1.0f, -1.0f, {-1.0f}}};
    for (const Case& c : cases) {
        PuzzleWorld world;
        world.AddStage(c.count).rings.push_back({});
        world.holderConfig.scale = c.scale;
        world.holderConfig.position = {c.offsetX, 2.0f, 4.0f};
        world.RegisterCore();
        world.BindPuzzle();
        world.Compose();
        world.Step();
        const auto& row = world.Get<Holder::IHolderService>().Holders();
        // A wrong size must end the test here, because the loop below uses the row's index to read
        // c.xs.
        ASSERT_EQ(row.size(), c.xs.size());
        // The ball moves after the row has spawned, so the next step has to carry the holders
        // along. Expected z is the ball's 10 plus the configured 4, while y stays at the
        // configured 2 and ignores the ball's -7.5.
        world.ball->MoveTo({0.0f, -7.5f, 10.0f});
        world.Step();
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Engine::Vector3 p = row[i]->view->transformCached->position();
            EXPECT_FLOAT_EQ(p.x, c.xs[i]) << c.count << " holders, index " << i;
            EXPECT_FLOAT_EQ(p.y, 2.0f);
            EXPECT_FLOAT_EQ(p.z, 14.0f);
            EXPECT_FLOAT_EQ(row[i]->view->transformCached->localScale().x, c.scale);
        }
    }
}

TEST_F(HolderFixture, FramePiecesMarkTheEndsOfTheRow) {
    struct Case {
        int count, index;
        bool left, right;
    };
    // A single holder is both ends at once, so it shows the left and the right pieces; the middle
    // one of three shows neither.
    const Case cases[] = {{1, 0, true, true}, {3, 0, true, false}, {3, 1, false, false}, {3, 2, false, true}};
    for (const Case& c : cases) {
        PuzzleWorld world;
        world.AddStage(c.count).rings.push_back({});
        world.RegisterCore();
        world.BindPuzzle();
        world.Compose();
        world.Step();
        const Holder::PartView& part = *world.Get<Holder::IHolderService>()
                                            .Holders()[static_cast<std::size_t>(c.index)]
                                            ->view->partCached;
        const std::string at = std::to_string(c.count) + "/" + std::to_string(c.index);
        EXPECT_EQ(part.leftPortal->activeSelf(), c.left) << at;
        EXPECT_EQ(part.topLeft->activeSelf(), c.left) << at;
        EXPECT_EQ(part.bottomLeft->activeSelf(), c.left) << at;
        EXPECT_EQ(part.rightPortal->activeSelf(), c.right) << at;
        EXPECT_EQ(part.topRight->activeSelf(), c.right) << at;
        EXPECT_EQ(part.bottomRight->activeSelf(), c.right) << at;
        EXPECT_TRUE(part.background->activeSelf() && part.top->activeSelf() && part.bottom->activeSelf())
            << at;
        // The plain left and right pieces stay off at every index, the ends included, where the
        // portal and corner pieces show instead.
        EXPECT_FALSE(part.left->activeSelf() || part.right->activeSelf()) << at;
    }
}

TEST_F(HolderFixture, PoolFitsTheLargestStageAndASmallerStageLeavesTheRestHidden) {
    w.AddStage(3).rings.push_back({});
    // The larger stage is not the one that spawns first, so a pool of six proves that later stages
    // count towards its size.
    w.AddStage(6).rings.push_back({});
    Compose();
    EXPECT_EQ(holders->AllHolders().size(), 6u);
    EXPECT_FALSE(holders->IsHolderAvailable());  // nothing before the first spawn
    w.Step();
    EXPECT_EQ(holders->Holders().size(), 3u);
    int active = 0;
    for (const auto& h : holders->AllHolders())
        active += h->view->gameObjectCached->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    // The parent's width follows the three holders in use, not the six in the pool.
    EXPECT_FLOAT_EQ(holders->Parent()->transformCached->localScale().x, 3.0f);
}

TEST_F(HolderFixture, CollectedTileGoesToTheLowestEmptyHolderAndFullRowHasNoRoom) {
    w.AddStage(3).rings.push_back({});
    Compose();
    w.Step();
    w.PutTile(0, "A");
    // Filling 0 and 2 leaves a gap at 1, below the end of the row. The next tile must land there,
    // which reads "ACB".
    w.PutTile(2, "B");
    Tile::TileView* tile = w.tilesConfig.prefab.Instantiate({0, 0, 30}, Engine::Quaternion::Identity());
    tile->Initialize(w.tilesConfig, w.Kind("C"));
    holders->FillEmptyHolder(*tile);
    EXPECT_EQ(w.HolderIds(), "ACB");
    EXPECT_EQ(tile->transformCached->parent(), holders->Holders()[1]->view->transformCached);
    EXPECT_FALSE(holders->IsHolderAvailable());
    EXPECT_TRUE(holders->GetEmptyHolders().empty());
    Tile::TileView* extra = w.tilesConfig.prefab.Instantiate({0, 0, 30}, Engine::Quaternion::Identity());
    extra->Initialize(w.tilesConfig, w.Kind("D"));
    // With no empty holder the call must leave the tile alone, so its parent is still null
    // afterwards.
    holders->FillEmptyHolder(*extra);
    EXPECT_EQ(extra->transformCached->parent(), nullptr);
    // A destroyed tile frees its holder; a hidden one does not.
    holders->Holders()[0]->Tile()->gameObjectCached->SetActive(false);
    EXPECT_FALSE(holders->IsHolderAvailable());
    w.world.Destroy(holders->Holders()[2]->Tile()->gameObjectCached);
    w.Step();
    ASSERT_EQ(holders->GetEmptyHolders().size(), 1u);
    EXPECT_EQ(holders->GetEmptyHolders()[0], holders->Holders()[2]);
}

TEST_F(HolderFixture, FinishedStageHidesTheHoldersWhereTheyStood) {
    w.AddStage(3).rings.push_back({});
    Compose();
    w.Step();
    w.Stages().StartCurrentStage();
    w.ball->MoveTo({0, -7.5f, 5.0f});
    w.Step();
    w.Stages().FinishStageFailure(0.0f);
    // The ball rolls on to 50 after the stage has ended. Holders still at 5 show that they stopped
    // following it, not merely that they were hidden.
    w.ball->MoveTo({0, -7.5f, 50.0f});
    w.Step();
    for (const auto* h : holders->Holders()) {
        EXPECT_FALSE(h->view->gameObjectCached->activeSelf());
        EXPECT_FLOAT_EQ(h->view->transformCached->position().z, 5.0f);
    }
}

TEST_F(HolderFixture, SnakeChainsEveryHolderBehindTheAnchorOnTheWall) {
    w.AddStage(7).rings.push_back({});
    w.holderConfig.snake = true;
    // Twelve differs from the stage's seven on purpose: in snake mode the row's length comes from
    // snakeCount.
    w.holderConfig.snakeCount = 12;
    Compose();
    w.Step();
    ASSERT_EQ(holders->Holders().size(), 12u);
    for (const auto* h : holders->Holders()) {
        EXPECT_TRUE(h->view->gameObjectCached->activeSelf());
        EXPECT_FALSE(h->view->partCached->background->activeSelf());
        EXPECT_FALSE(h->view->partCached->leftPortal->activeSelf());
        EXPECT_FALSE(h->view->partCached->rightPortal->activeSelf());
    }
    w.ball->MoveTo({0.0f, -7.5f, 10.0f});  // at the bottom of the tube
    // The chain needs many steps to swing down to the ball's side before its resting place can be
    // measured.
    w.Step(240);
    for (std::size_t i = 0; i < holders->Holders().size(); ++i) {
        const Engine::Vector3 p = holders->Holders()[i]->view->transformCached->position();
        // Depth grows by 3 a holder, starting two spacings past the ball: holder 0 is at 10 + 6 =
        // 16 and holder 11 at 10 + 39 = 49.
        EXPECT_FLOAT_EQ(p.z, 10.0f + static_cast<float>(i + 2) * 3.0f) << i;
        // Settled on nine tenths of the wall radius, below the anchor.
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 0.9f * 7.5f, 0.05f) << i;
        // The radius alone would accept any angle round the tube; a y near -6.75 as well pins the
        // holder to the bottom.
        EXPECT_NEAR(p.y, -0.9f * 7.5f, 0.1f) << i;
    }
}

}  // namespace
