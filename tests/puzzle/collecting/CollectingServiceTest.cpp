#include "puzzle/collecting/CollectingService.h"

#include <gtest/gtest.h>

#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

class CollectingFixture : public ::testing::Test {
protected:
    void Compose(int holdersCount, int tileCount) {
        Stages::StageConfig& stage = w.AddStage(holdersCount);
        for (int i = 0; i < tileCount; ++i)
            stage.rings.push_back({{}, 0.0f, &w.Kind(i % 2 ? "B" : "A"), 9});
        w.collectingConfig.collectDistance = 4.0f;
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        collecting = &w.Get<Collecting::ICollectingService>();
        connections.Add(collecting->OnCollected(), [this](Tile::TileView& t) { log.push_back(t.GetId()); });
        w.Step();
        tiles = &w.Get<Tile::ITileService>().AllTiles();
    }
    PuzzleWorld w;
    Collecting::ICollectingService* collecting = nullptr;
    const std::vector<Engine::Handle<Tile::TileView>>* tiles = nullptr;
    std::vector<std::string> log;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(CollectingFixture, ReachIsInclusiveOfTheSquaredDistance) {
    Compose(7, 2);
    const Engine::Vector3 tile = (*tiles)[0]->transformCached->position();
    w.ball->MoveTo(tile + Engine::Vector3{0.0f, 0.0f, -2.0f - 1e-3f});  // just out of reach
    w.Step();
    EXPECT_TRUE(log.empty());
    w.ball->MoveTo(tile + Engine::Vector3{0.0f, 0.0f, -2.0f});  // exactly the reach of 2 units
    w.Step();
    ASSERT_EQ(log, std::vector<std::string>{"A"});
    EXPECT_TRUE((*tiles)[0]->isCollected);
    EXPECT_EQ(w.HolderIds(), "A......");
    w.Step();  // picked up once only
    EXPECT_EQ(log.size(), 1u);
    ASSERT_EQ(collecting->CollectedTiles().size(), 1u);
}

TEST_F(CollectingFixture, WithOneFreeHolderTheEarlierTileWinsAndTheOtherWaits) {
    Compose(1, 2);
    // Both tiles at the ball: put the second next to the first.
    (*tiles)[1]->transformCached->SetPosition((*tiles)[0]->transformCached->position());
    w.ball->MoveTo((*tiles)[0]->transformCached->position());
    w.Step();
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    EXPECT_FALSE((*tiles)[1]->isCollected);
    // The holder frees (its tile is destroyed): the waiting tile is still in reach and is picked up.
    w.world.Destroy((*tiles)[0]->gameObjectCached);
    w.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST_F(CollectingFixture, SpawnEmptiesTheCollectedList) {
    Compose(7, 1);
    w.ball->MoveTo((*tiles)[0]->transformCached->position());
    w.Step();
    ASSERT_EQ(collecting->CollectedTiles().size(), 1u);
    w.ball->MoveTo({0, -7.5f, 0});
    w.Stages().SpawnCurrentStage();
    EXPECT_TRUE(collecting->CollectedTiles().empty());
}

}  // namespace
