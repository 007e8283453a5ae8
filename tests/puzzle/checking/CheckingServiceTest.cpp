/*
 * Checks the rules that end a stage: passing the finish marker wins, while touching a platform or
 * filling the holders without a group loses. Stage composes a puzzle world, records each finish
 * result and lets tests place the ball or tiles by hand. Stepping the world runs the position
 * checks, whereas the holder check answers AnnounceCollected directly, with no frame needed.
 * Platform hits need rings that have finished showing and a started stage, which is what Play
 * provides.
 */
#include "puzzle/checking/CheckingService.h"

#include <gtest/gtest.h>

#include "puzzle/checking/CheckingFailTextView.h"
#include "tests/puzzle/support/PuzzleWorld.h"

using namespace Scripts;
using PuzzleTest::PuzzleWorld;

namespace {

// A ring's 18 slots, with the listed ones filled; at() throws on an index outside 0 to 17.
std::vector<bool> Slots(std::initializer_list<int> set) {
    std::vector<bool> slots(18, false);
    for (int k : set)
        slots.at(static_cast<std::size_t>(k)) = true;
    return slots;
}

// Kept apart from the test fixture so that a test with a table of cases can build a fresh world
// for each one. A finished stage would otherwise affect the next case.
class Stage {
public:
    // Two rings with a platform straight down (slot 9) in each.
    void Compose(int holdersCount = 7, bool checkingFirst = false) {
        Stages::StageConfig& stage = w.AddStage(holdersCount);
        stage.rings.push_back({Slots({9}), 0.0f, nullptr, 10});
        stage.rings.push_back({Slots({9}), 0.0f, nullptr, 10});
        w.platformConfig.showDistance = 1000.0f;
        w.checkingConfig.collisionDistance = 1.0f;
        // Set before composing; tests then report pickups themselves through AnnounceCollected.
        w.announcedCollecting = true;
        w.RegisterCore();
        // The flag selects whether checking or sorting handles a pickup first, which decides the
        // outcome in the regrouping test.
        w.BindPuzzle(checkingFirst);
        w.Compose();
        checking = &static_cast<Checking::CheckingService&>(w.Get<Checking::ICheckingService>());
        connections.Add(w.Stages().OnStageFinished(),
                        [this](int, bool success) { results.push_back(success); });
        w.Step();
    }
    void Play() {
        w.Step(20);  // every ring has shown
        w.Stages().StartCurrentStage();
    }
    PuzzleWorld w;
    Checking::CheckingService* checking = nullptr;
    std::vector<bool> results;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

class CheckingFixture : public ::testing::Test, public Stage {};

// The rings stand at z 20 and 40, and the marker is one more spacing of 20 on, at 60. Its width
// and height are 99% of 15, so 14.85.
TEST_F(CheckingFixture, MarkerStandsBeyondTheLastRingScaledToTheTube) {
    Compose();
    const Engine::Transform& marker = *checking->View()->transformCached;
    EXPECT_FLOAT_EQ(marker.position().z, 40.0f + 20.0f);
    EXPECT_FLOAT_EQ(marker.localScale().x, 15.0f * 0.99f);
    EXPECT_FLOAT_EQ(marker.localScale().y, 15.0f * 0.99f);
    EXPECT_FLOAT_EQ(marker.localScale().z, 0.4f);
}

TEST_F(CheckingFixture, BallPastTheMarkerWinsNotAtIt) {
    Compose();
    Play();
    w.ball->MoveTo({0, 5, 60.0f});  // exactly at the marker: not yet
    w.Step();
    EXPECT_TRUE(results.empty());
    w.ball->MoveTo({0, 5, 60.01f});
    w.Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(w.ball->kills, 0);
}

// The reach is 1 and inclusive: z 19 hits and 18.99 doesn't. Distance alone isn't enough, as a
// ball at z 20.01 is only 0.01 away but already past the ring.
TEST_F(CheckingFixture, PlatformHitsAreMeasuredBetweenPivotsOfShownRingsAhead) {
    struct Case {
        const char* what;
        Engine::Vector3 ball;
        bool hit;
    };
    // The platform of ring 0 stands at (0, -7.5, 20).
    const Case cases[] = {
        {"at the pivot", {0.0f, -7.5f, 20.0f}, true},
        {"exactly the reach away, ahead", {0.0f, -7.5f, 19.0f}, true},
        {"just beyond the reach", {0.0f, -7.5f, 18.99f}, false},
        {"beside it", {1.01f, -7.5f, 20.0f}, false},
        {"ring just behind the ball", {0.0f, -7.5f, 20.01f}, false},
    };
    for (const Case& c : cases) {
        Stage f;
        f.Compose();
        f.Play();
        f.w.ball->MoveTo(c.ball);
        f.w.Step();
        EXPECT_EQ(f.w.ball->kills > 0, c.hit) << c.what;
        EXPECT_EQ(f.results, c.hit ? std::vector<bool>{false} : std::vector<bool>{}) << c.what;
    }
}

// Covers the two conditions one at a time. First the rings are shown but the stage isn't started,
// then it is started but the respawned rings are still showing. The ball stays at the platform
// throughout, so the hit comes once both hold.
TEST_F(CheckingFixture, HiddenOrShowingRingsNeverHitAndNothingHitsWhileNotPlaying) {
    Compose();
    w.ball->MoveTo({0.0f, -7.5f, 20.0f});
    w.Step(30);  // shown, but the stage was never started
    EXPECT_EQ(w.ball->kills, 0);
    w.Stages().SpawnCurrentStage();
    w.Stages().StartCurrentStage();
    w.Step();  // the new rings are still showing
    EXPECT_FALSE(w.Get<Platform::IPlatformService>().RingsToData()[0].data.isVisible);
    EXPECT_EQ(w.ball->kills, 0);
    EXPECT_TRUE(results.empty());
    w.Step(20);
    // Only asks for at least one kill, while the next check demands exactly one finish.
    EXPECT_GT(w.ball->kills, 0);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// Three holders with A, B and C leave no group to clear. Play is not called, so the loss shows
// that this check doesn't depend on a started stage.
TEST_F(CheckingFixture, FullHoldersWithNothingToClearLoseEvenOutsidePlay) {
    Compose(3);
    w.PutTile(0, "A");
    w.PutTile(1, "B");
    Tile::TileView& last = w.PutTile(2, "C");
    w.AnnounceCollected(last);
    EXPECT_EQ(w.ball->kills, 1);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(CheckingFixture, FullHoldersWithAGroupPlayOn) {
    Compose(3);
    w.PutTile(0, "A");
    w.PutTile(1, "A");
    Tile::TileView& last = w.PutTile(2, "A");
    w.AnnounceCollected(last);
    EXPECT_EQ(w.ball->kills, 0);
    EXPECT_TRUE(results.empty());
}

// The full row [A, A, B, B, A]: regrouped first it becomes [A, A, A, B, B] and has a group.
TEST_F(CheckingFixture, ARowCompletedOnlyByRegroupingLivesWhenSortingRunsFirst) {
    for (bool checkingFirst : {false, true}) {
        Stage f;
        f.Compose(5, checkingFirst);
        f.w.PutTile(0, "A");
        f.w.PutTile(1, "A");
        f.w.PutTile(2, "B");
        f.w.PutTile(3, "B");
        Tile::TileView& last = f.w.PutTile(4, "A");
        f.w.AnnounceCollected(last);
        EXPECT_EQ(f.w.HolderIds(), "AAABB");
        // Both orders end with the row AAABB, so only the recorded result tells them apart. With
        // checking first, the row is judged as AABBA, has no group yet and loses.
        EXPECT_EQ(f.results.empty(), !checkingFirst) << (checkingFirst ? "checking first" : "sorting first");
    }
}

TEST_F(CheckingFixture, OutOfSpaceLabelFollowsTheFinish) {
    struct Case {
        bool full, success;
        const char* text;
    };
    // The message needs both full holders and a failure. Two different tiles fill the two holders
    // without being announced, so the finish comes from the call below and not from the holder
    // check.
    const Case cases[] = {{true, false, "Out of space!"}, {false, false, ""}, {true, true, ""}};
    for (const Case& c : cases) {
        Stage f;
        f.Compose(2);
        const std::size_t handlers = f.w.Stages().OnStageFinished().HandlerCount();
        Engine::GameObject* label = f.w.world.CreateObject("FailText");
        auto* text = label->AddComponent<Engine::Text>();
        // Old text makes sure that the empty results are really written and not just left over.
        text->SetText("old");
        label->AddComponent<Checking::CheckingFailTextView>();
        if (c.full) {
            f.w.PutTile(0, "A");
            f.w.PutTile(1, "B");
        }
        f.w.Stages().StartCurrentStage();
        if (c.success)
            f.w.Stages().FinishStageSuccess(0.0f);
        else
            f.w.Stages().FinishStageFailure(0.0f);
        EXPECT_EQ(text->GetText(), c.text);
        f.w.world.Destroy(label);
        // Handlers are counted a frame after Destroy, when the label's own subscription must be
        // gone again.
        f.w.Step();
        EXPECT_EQ(f.w.Stages().OnStageFinished().HandlerCount(), handlers);
    }
}

// With no last ring to measure from, the same spacing of 20 is taken from z 0.
TEST(CheckingNoRingsTest, AStageWithoutRingsPutsTheFinishBeyondTheStart) {
    PuzzleWorld w;
    w.AddStage();
    w.RegisterCore();
    w.BindPuzzle();
    w.Compose();
    w.Step();
    auto& checking = static_cast<Checking::CheckingService&>(w.Get<Checking::ICheckingService>());
    EXPECT_FLOAT_EQ(checking.View()->transformCached->position().z, 20.0f);
}

}  // namespace
