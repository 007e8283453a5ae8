/*
 * Checks the gold balance from loading to payout: which starting value is used, what a finished
 * stage pays, which events are raised and in what order, and how sums behave at the ends of the
 * int range. Tests set the config and the stored balance first, then call Compose, because the
 * service takes its balance when it is constructed. Tests with several cases call Restart(true)
 * before each one to get an empty store, new services and new event sources.
 */
#include "progression/gold/GoldService.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "progression/gold/GoldInstaller.h"
#include "puzzle/tile/TileView.h"
#include "tests/progression/ProgressionFixture.h"

using ProgressionTest::ProgressionFixture;

namespace {

// Adds an event log and a view of the stored balance to the fixture. Record must follow Compose,
// since gold is null until then.
class GoldServiceTest : public ProgressionFixture {
protected:
    // Every balance and earned event, as text, in the order raised.
    void Record() {
        connections.Add(gold->OnGoldAmountChanged(),
                        [this](int v) { events.push_back("amount " + std::to_string(v)); });
        connections.Add(gold->OnGoldEarned(),
                        [this](int v) { events.push_back("earned " + std::to_string(v)); });
    }
    // Keeps a missing balance apart from a stored zero, which GetInt with a default of 0 could not
    // do.
    std::optional<int> Stored() {
        if (!prefs().HasKey("Gold_Amount"))
            return std::nullopt;
        return prefs().GetInt("Gold_Amount", 0);
    }
    std::vector<std::string> events;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

// A win pays 100 and a loss 20. In the third case the stored 300 replaces the starting 50, so a
// loss and a win give 300 + 20 + 100 = 420, and the last payout is 100. In the fourth, a stored 0
// gives 100, not the 150 that the starting gold would lead to.
TEST_F(GoldServiceTest, StagePayoutsByResultAndStartingBalance) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // balance left by an earlier run
        int startingGold;
        std::vector<bool> results;  // finished stages, in order
        int balance;
        int lastEarned;
    } cases[] = {
        {"first launch, one win", std::nullopt, 50, {true}, 150, 100},
        {"first launch, one loss", std::nullopt, 0, {false}, 20, 20},
        {"stored balance wins over startingGold", 300, 50, {false, true}, 420, 100},
        {"stored zero is a balance, not absence", 0, 50, {true}, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the stored balance is written, because wiping replaces the store.
        Restart(true);
        if (c.stored)
            prefs().SetInt("Gold_Amount", *c.stored);
        goldConfig.startingGold = c.startingGold;
        Compose();
        EXPECT_EQ(Stored(), c.stored);  // nothing is written at start
        for (bool won : c.results)
            PlayStage(won);
        EXPECT_EQ(gold->GoldAmount(), c.balance);
        EXPECT_EQ(Stored(), c.balance);
        EXPECT_EQ(gold->GoldEarnedOnStage(), c.lastEarned);
    }
}

TEST_F(GoldServiceTest, PayoutRaisesBalanceThenEarnedAndSpawnResetsQuietly) {
    Compose();
    Record();
    Step();  // the first spawn
    stagesService->StartCurrentStage();
    stagesService->FinishStageFailure(0);
    // The order matters: by the time the earned event arrives, the new balance has already been
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"amount 20", "earned 20"}));
    events.clear();
    stagesService->SpawnCurrentStage();
    EXPECT_EQ(gold->GoldEarnedOnStage(), 0);
    EXPECT_TRUE(events.empty());  // no event: the earned label keeps its last text
    // A second finish of the same stage raises nothing, so nothing is paid twice.
    stagesService->StartCurrentStage();
    stagesService->FinishStageSuccess(0);
    stagesService->FinishStageSuccess(0);
    EXPECT_EQ(events, (std::vector<std::string>{"amount 120", "earned 100"}));
}

// Builds a second service by hand, because one resolved from the container is already constructed
// before a test can subscribe to it.
TEST_F(GoldServiceTest, ConstructionRaisesTheBalanceOnce) {
    prefs().SetInt("Gold_Amount", 77);
    Compose();
    int raised = 0;
    int seen = -1;
    Scripts::Gold::GoldService second;
    // Declared after the service, so it is destroyed first and the subscription ends while the
    // event still exists.
    Engine::Connections watched;
    watched.Add(second.OnGoldAmountChanged(), [&](int v) {
        ++raised;
        seen = v;
    });
    second.Construct(goldConfig, *stagesService, *collecting, *matching);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, 77);
}

// Having exactly the amount is enough, so 40 passes for 40 and 41 does not. Spending 100 from 40
// goes through and leaves -60, in memory and in the store.
TEST_F(GoldServiceTest, SpendingHasNoCheckAndHasGoldIsInclusive) {
    goldConfig.startingGold = 40;
    Compose();
    EXPECT_TRUE(gold->HasGold(40));
    EXPECT_FALSE(gold->HasGold(41));
    gold->SpendGold(100);
    EXPECT_EQ(gold->GoldAmount(), -60);
    EXPECT_EQ(prefs().GetInt("Gold_Amount", 0), -60);
}

// Sums stop at the limits instead of wrapping round. Adding 10 to INT_MAX - 5 would be 5 too high
// and gives INT_MAX; adding 10 to INT_MAX - 10 lands there exactly. Spending INT_MIN from 0 would
// be one more than INT_MAX, so it stops there too.
TEST_F(GoldServiceTest, ArithmeticSaturatesAtTheEndsOfTheIntRange) {
    struct Case {
        const char* name;
        int start;
        bool add;
        int amount;
        int expected;
    } cases[] = {
        {"add past the top", INT_MAX - 5, true, 10, INT_MAX},
        {"add exactly to the top", INT_MAX - 10, true, 10, INT_MAX},
        {"spend past the bottom", INT_MIN + 5, false, 10, INT_MIN},
        {"spend the lowest int", 0, false, INT_MIN, INT_MAX},  // -INT_MIN does not fit
        {"add a negative past the bottom", INT_MIN + 1, true, -2, INT_MIN},
        {"ordinary add", 7, true, 5, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true);
        // A negative balance is reached by spending, never read back from the file.
        goldConfig.startingGold = c.start;
        Compose();
        if (c.add)
            gold->AddGold(c.amount);
        else
            gold->SpendGold(c.amount);
        EXPECT_EQ(gold->GoldAmount(), c.expected);
        // The limited value is also what gets stored, so a later run would not see a wrapped one.
        EXPECT_EQ(prefs().GetInt("Gold_Amount", 0), c.expected);
    }
}

// A stored balance the game cannot use is not shown: play starts from the starting gold, and the old
// value stays in the file until the first change replaces it (the store keeps it aside then).
TEST_F(GoldServiceTest, StoredValueThatIsNotABalanceStartsFromTheStartingGold) {
    struct Case {
        const char* name;
        bool asString;
        int stored;
    } cases[] = {
        {"negative", false, -40},
        {"stored as a string", true, 500},
    };
    // The echo is off only for these cases. A failed EXPECT does not leave the test, so the line
    // that turns it back on is still reached.
    Engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true);
        goldConfig.startingGold = 25;
        if (c.asString)
            prefs().SetString("Gold_Amount", std::to_string(c.stored));
        else
            prefs().SetInt("Gold_Amount", c.stored);
        Compose();
        EXPECT_EQ(gold->GoldAmount(), 25);
        EXPECT_TRUE(prefs().HasKey("Gold_Amount"));  // nothing written yet
        // The change starts from the 25 in use and not from the unusable stored value, so 25 + 5 =
        // 30 is written, even over the string.
        gold->AddGold(5);
        EXPECT_EQ(prefs().GetInt("Gold_Amount", 0), 30);
    }
    Engine::Log::SetEcho(true);
}

// The balance has room for only 50 more and stops at INT_MAX, yet the earned figure remains the
// full payout, not the part that fitted.
TEST_F(GoldServiceTest, PayoutOnAFullPurseStopsAtTheTop) {
    prefs().SetInt("Gold_Amount", INT_MAX - 50);
    goldConfig.stageSuccessGold = INT_MAX;
    Compose();
    Step();
    PlayStage(true);
    EXPECT_EQ(gold->GoldAmount(), INT_MAX);
    EXPECT_EQ(gold->GoldEarnedOnStage(), INT_MAX);
}

// Tiles and groups are counted during play and paid with the finish. Six tiles at 2 and two groups
// at 10 add 12 + 20 to the 100 of a win, which makes 132; a loss with four tiles and one group
// makes 20 + 8 + 10 = 38.
TEST_F(GoldServiceTest, TilesAndGroupsInPlayArePaidWithTheFinish) {
    struct Case {
        const char* name;
        int tileGold, groupGold;
        int tiles, groups;
        bool success;
        int earned;
    } cases[] = {
        {"defaults pay the finish only", 0, 0, 6, 2, true, 100},
        {"a won stage pays its tiles and groups", 2, 10, 6, 2, true, 100 + 12 + 20},
        {"a lost stage pays them as well", 2, 10, 4, 1, false, 20 + 8 + 10},
        {"nothing picked up", 2, 10, 0, 0, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true);
        // Restart leaves goldConfig as it is, so both rates are set in every case, zeros included.
        goldConfig.tileCollectedGold = c.tileGold;
        goldConfig.groupClearedGold = c.groupGold;
        Compose();
        Step();
        stagesService->SpawnCurrentStage();
        stagesService->StartCurrentStage();
        Scripts::Tile::TileView tile;
        for (int i = 0; i < c.tiles; ++i)
            collecting->collected.Raise(tile);
        // The rate applies per group: these three indices pay the group's gold once, not three
        // times.
        for (int i = 0; i < c.groups; ++i)
            matching->cleared.Raise("berry", {0, 1, 2});
        EXPECT_EQ(gold->GoldAmount(), 0) << "nothing is paid before the finish";
        if (c.success)
            stagesService->FinishStageSuccess(0);
        else
            stagesService->FinishStageFailure(0);
        EXPECT_EQ(gold->GoldEarnedOnStage(), c.earned);
        // Balance and earned agree because the store was wiped and the starting gold is left at
        // zero.
        EXPECT_EQ(gold->GoldAmount(), c.earned);
    }
}

// Only what happens between start and finish counts. The early tile would make the first balance
// 105 instead of 100, and the late group would make the second payout 30 instead of 20.
TEST_F(GoldServiceTest, PickUpsOutsidePlayEarnNothing) {
    goldConfig.tileCollectedGold = 5;
    goldConfig.groupClearedGold = 10;
    Compose();
    Step();
    stagesService->SpawnCurrentStage();
    Scripts::Tile::TileView tile;
    collecting->collected.Raise(tile);  // before the start: the menu is up
    stagesService->StartCurrentStage();
    stagesService->FinishStageSuccess(0);
    EXPECT_EQ(gold->GoldAmount(), 100);
    // A group that clears after the finish, or after the next spawn, goes unpaid and is not carried over.
    matching->cleared.Raise("berry", {0, 1, 2});
    stagesService->SpawnCurrentStage();
    stagesService->StartCurrentStage();
    stagesService->FinishStageFailure(0);
    EXPECT_EQ(gold->GoldEarnedOnStage(), 20);
    EXPECT_EQ(gold->GoldAmount(), 120);
}

// Uses a bare container without the stage flow or the event sources, so it checks only what is
// registered and never resolves the service. An empty construction order after the eager pass
// shows that creation waits for a request.
TEST(GoldInstaller, BindsTheServiceOnFirstRequestWithItsConfig) {
    Scripts::Gold::GoldConfig config;
    Scripts::Gold::GoldInstaller installer;
    installer.config = &config;
    Engine::Container container;
    installer.InstallBindings(container);
    EXPECT_TRUE(container.IsRegistered<Scripts::Gold::GoldConfig>());
    EXPECT_TRUE(container.IsRegistered<Scripts::Gold::IGoldService>());
    container.CreateEagerServices();
    EXPECT_TRUE(container.constructionOrder().empty());  // not eager
}

}  // namespace
