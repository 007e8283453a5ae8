#include "puzzle/matching/MatchingService.h"

#include <gtest/gtest.h>

#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

// A row (or snake) of holders filled from a pattern: one letter per holder, "." for empty.
class Row {
public:
    void Compose(const std::string& pattern, int groupSize = 3, bool snake = false) {
        w.AddStage(static_cast<int>(pattern.size())).rings.push_back({});
        w.matchingConfig.collectingCount = groupSize;
        w.holderConfig.snake = snake;
        w.holderConfig.snakeCount = static_cast<int>(pattern.size());
        w.announcedCollecting = true;
        w.RegisterCore();
        w.BindPuzzle();
        w.Compose();
        w.Step();
        for (std::size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] != '.')
                w.PutTile(static_cast<int>(i), std::string(1, pattern[i]));
        matching = &w.Get<Matching::IMatchingService>();
    }
    // "id:indices id:indices", the holder indices of every list in order.
    std::string Matches() {
        const auto& holders = w.Get<Holder::IHolderService>().Holders();
        std::string out;
        for (const auto& [id, list] : matching->GetMatches()) {
            out += (out.empty() ? "" : " ") + id + ":";
            for (const auto* h : list)
                out += std::to_string(std::find(holders.begin(), holders.end(), h) - holders.begin());
        }
        return out;
    }
    PuzzleWorld w;
    Matching::IMatchingService* matching = nullptr;
};

class MatchingFixture : public ::testing::Test, public Row {};

TEST_F(MatchingFixture, GroupsAreRunsOfEqualNeighboursInPlaceOrder) {
    struct Case {
        const char* pattern;
        int groupSize;
        const char* groups;
    };
    // The walk goes from the highest x down, so the last index comes first.
    const Case cases[] = {
        {"AAAB", 3, "A:210"},
        {"ABAA", 3, ""},               // three A, not side by side
        {"AAAA", 3, "A:3213210"},      // a longer run adds at every step
        {"A.AA", 3, ""},               // an empty holder breaks the run
        {"AAABBB", 3, "B:543 A:210"},  // ids in the order the walk meets them
        {"AAAAAA", 3, "A:543543254321543210"},
        {"AAAA", 4, "A:3210"},
        {"BAAAB", 3, "A:321"},
    };
    for (const Case& c : cases) {
        Row f;
        f.Compose(c.pattern, c.groupSize);
        EXPECT_EQ(f.Matches(), c.groups) << c.pattern << " in groups of " << c.groupSize;
    }
}

TEST_F(MatchingFixture, SnakeOrdersByDepthAlongTheTube) {
    Compose("AAAB", 3, true);
    w.Step();  // the snake puts holder i deeper along z the higher i is
    EXPECT_EQ(Matches(), "A:210");
}

TEST_F(MatchingFixture, PassClearsTheFirstGroupOfEveryIdAndAnnouncesOnce) {
    Compose("AAAABBB.");
    int finished = 0, collected = 0;
    std::vector<std::string> cleared;
    Engine::Connections connections;
    connections.Add(matching->OnFinished(), [&] { ++finished; });
    connections.Add(matching->OnCollected(), [&] { ++collected; });
    connections.Add(matching->OnGroupCleared(), [&](const std::string& id, const std::vector<int>& holders) {
        std::string s = id + ":";
        for (int h : holders)
            s += std::to_string(h);
        cleared.push_back(s);
    });
    const auto& holders = w.Get<Holder::IHolderService>().Holders();
    Engine::Handle<Tile::TileView> firstA(holders[0]->Tile());
    Engine::Handle<Tile::TileView> middleB(holders[5]->Tile());
    static_cast<Matching::MatchingService*>(matching)->CollectHolders();
    // Freed at once; the old tiles still play their clearing.
    EXPECT_EQ(w.HolderIds(), "A.......");
    EXPECT_EQ(cleared, (std::vector<std::string>{"B:654", "A:321"}));
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(middleB->gameObjectCached->activeSelf());
    // Row: a side move over half the duration, then the punch for the whole duration (0.375 s).
    w.Step(20);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(middleB->gameObjectCached->activeSelf());
    w.Step(4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(middleB->gameObjectCached->activeSelf());  // hidden, not destroyed
    EXPECT_TRUE(middleB.IsAlive());
    EXPECT_TRUE(firstA->gameObjectCached->activeSelf());
    w.Step(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(MatchingFixture, GroupEndsSlideOntoItsMiddleWhichGetsTheEffect) {
    struct Case {
        int groupSize;
        std::vector<float> localX;  // of list entries 0, 1, ... after the move
        int effects;
    };
    const Case cases[] = {{3, {-1.0f, 0.0f, 1.0f}, 1}, {4, {-1.0f, 0.0f, 1.0f, 0.0f}, 2}};
    for (const Case& c : cases) {
        Row f;
        f.Compose(std::string(static_cast<std::size_t>(c.groupSize), 'A'), c.groupSize);
        const auto matches = f.matching->GetMatches();
        ASSERT_EQ(matches.size(), 1u);
        std::vector<Engine::Handle<Tile::TileView>> tiles;
        for (std::size_t i = 0; i < static_cast<std::size_t>(c.groupSize); ++i)
            tiles.emplace_back(matches[0].second[i]->Tile());
        static_cast<Matching::MatchingService*>(f.matching)->CollectHolders();
        f.w.Step(17);  // the move of 0.25 s is over; the tiles vanish at 0.375 s
        for (std::size_t i = 0; i < tiles.size(); ++i)
            EXPECT_NEAR(tiles[i]->transformCached->localPosition().x, c.localX[i], 1e-4f)
                << "group of " << c.groupSize << ", entry " << i;
        EXPECT_EQ(f.w.world.FindComponents<Matching::MatchingEffectView>().size(),
                  static_cast<std::size_t>(c.effects));
        f.w.Step(80);  // effects live destroyWait seconds
        EXPECT_TRUE(f.w.world.FindComponents<Matching::MatchingEffectView>().empty());
    }
}

TEST_F(MatchingFixture, PassRunsTheTileDurationAfterTheLatestCollection) {
    Compose("AA....");
    auto& service = *static_cast<Matching::MatchingService*>(matching);
    int collected = 0;
    Engine::Connections connections;
    connections.Add(matching->OnCollected(), [&] { ++collected; });
    Tile::TileView& third = w.PutTile(2, "A");
    w.AnnounceCollected(third);
    w.Step(20);
    w.AnnounceCollected(third);  // restarts the 0.5 s wait
    w.Step(25);
    EXPECT_TRUE(service.IsWaitingToCollect());
    EXPECT_EQ(collected, 0);
    w.Step(6);
    EXPECT_FALSE(service.IsWaitingToCollect());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(w.HolderIds(), "......");
}

TEST_F(MatchingFixture, PassWithoutGroupsDoesNothing) {
    Compose("ABAB");
    int events = 0;
    Engine::Connections connections;
    connections.Add(matching->OnFinished(), [&] { ++events; });
    connections.Add(matching->OnCollected(), [&] { ++events; });
    static_cast<Matching::MatchingService*>(matching)->CollectHolders();
    w.Step(60);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(w.HolderIds(), "ABAB");
}

}  // namespace
