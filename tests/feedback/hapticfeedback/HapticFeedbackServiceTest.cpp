/*
 * Follows haptic requests from their sources to the device and records what is really played.
 * Requests come from direct calls, from stage endings, from the static button events and, through
 * GameplayHapticsService, from pick-ups and crashes. HapticFeedbackService lets them through or
 * drops them according to the stored switch, a running interstitial and a cool-down that forced
 * requests pass. A headless device reports each played pattern, and the fixture collects these in
 * order. Build must run after the store and the config are prepared, and time moves when Tick is
 * called.
 */
#include "feedback/hapticfeedback/HapticFeedbackService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "feedback/hapticfeedback/GameplayHapticsService.h"
#include "feedback/hapticfeedback/HapticButtonEvents.h"
#include "frame/gameloop/PlayerLoop.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Device.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/sdk/QuorCore.h"
#include "platform/sdk/QuorInterstitials.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/tile/TileView.h"
#include "tests/publisher/FakeStagesService.h"

using namespace Scripts::HapticFeedback;
using Engine::HapticPattern;

namespace {

// Members are destroyed in reverse order, so the service goes before the device, config, stages
// and loop it was built from.
class HapticFeedbackServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetStore(&store);
        // The local SDK holds process-wide state. It is reset on both sides of a test so that an
        // advert or a configuration from one test cannot silence the next.
        Engine::Quor::LocalSdk::Reset();
        config.stageFinishedSuccess = HapticPattern::Success;
        config.stageFinishedFailure = HapticPattern::Failure;
        config.uiButtonPressed = HapticPattern::LightImpact;
    }
    void TearDown() override {
        Engine::Quor::LocalSdk::Reset();
        world.Clear();
        Engine::Device::Set(nullptr, nullptr, nullptr);
        Engine::PlayerPrefs::SetStore(nullptr);
    }
    void Build(bool supported) {
        haptics = std::make_unique<Engine::HeadlessHaptics>(supported);
        connections.Add(haptics->OnPlayed(), [this](HapticPattern p) { played.push_back(p); });
        // The new device is installed before the service is constructed, because without a stored
        // value its support decides whether haptics are on.
        Engine::Device::Set(nullptr, haptics.get(), nullptr);
        // When Build runs again, this assignment destroys the previous service before the new one
        // is constructed from the shared stages and loop, so two services do not answer the same
        // events.
        service = std::make_unique<HapticFeedbackService>();
        service->Construct(config, stages, loop);
    }
    // One frame of the given length: the world's clock, then the update tick.
    void Tick(float seconds) {
        world.Step(seconds);
        loop.DispatchUpdateTick();
    }

    Engine::SqlitePrefsStore store{":memory:"};
    Engine::World world;
    Scripts::GameLoop::PlayerLoop loop;
    TestSupport::FakeStagesService stages;
    HapticFeedbackConfig config;
    std::unique_ptr<Engine::HeadlessHaptics> haptics;
    std::unique_ptr<HapticFeedbackService> service;
    std::vector<HapticPattern> played;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

}  // namespace

TEST_F(HapticFeedbackServiceTest, SwitchDefaultsToDeviceSupportAndFollowsTheStoredValue) {
    struct Case {
        bool supported;
        int stored;  // -1: no key
        bool plays;
    };
    // A stored value outranks device support in both directions: 1 plays even on a device that
    // reports none, and 0 is silent on one that has it. A stored 2 counts as off. Support matters
    // only when the key is missing.
    const Case cases[] = {
        {true, -1, true}, {false, -1, false}, {false, 1, true}, {true, 0, false}, {true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.supported << " " << c.stored);
        store.DeleteKey("HapticsEnabled");
        if (c.stored >= 0)
            store.SetInt("HapticsEnabled", c.stored);
        played.clear();
        Build(c.supported);
        // Forced, so that the cool-down can have no part in the result and the switch alone
        // decides.
        service->TriggerHaptics(HapticPattern::HeavyImpact, true);
        EXPECT_EQ(played.size(), c.plays ? 1u : 0u);
        EXPECT_EQ(store.HasKey("HapticsEnabled"), c.stored >= 0);  // reading writes nothing
    }
}

// On a time line: Selection plays at 0 s and would block until 0.10 s. The forced HeavyImpact at
// 0.05 s moves that end to 0.15 s, so the Warning at 0.10 s is still dropped, although the first
// cool-down would be over. MediumImpact at 0.151 s plays.
TEST_F(HapticFeedbackServiceTest, CoolDownDropsNonForcedRequestsAndForcedOnesRestartIt) {
    Build(true);
    const float frame = 0.05f;
    service->TriggerHaptics(HapticPattern::Selection, false);  // plays: cool-down 0.1 s
    Tick(frame);
    service->TriggerHaptics(HapticPattern::Warning, false);     // 0.05 s later: dropped
    service->TriggerHaptics(HapticPattern::HeavyImpact, true);  // forced: plays, cool-down again 0.1 s
    Tick(frame);
    service->TriggerHaptics(HapticPattern::Warning, false);  // 0.05 s into the new cool-down: dropped
    Tick(frame);
    // One extra millisecond carries the clock clearly past the end, so the result does not hang on
    // float rounding at exactly 0.1 s.
    Tick(0.001f);
    service->TriggerHaptics(HapticPattern::MediumImpact, false);  // past it: plays
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::Selection, HapticPattern::HeavyImpact,
                                                  HapticPattern::MediumImpact}));
}

// No Tick happens between the events, so all of them fall into one cool-down, and three patterns
// can come out only if each was forced.
TEST_F(HapticFeedbackServiceTest, StageEndsAndButtonPressesPlayTheirPatternsForced) {
    Build(true);
    stages.FinishStageSuccess(0);
    stages.FinishStageFailure(0);  // within the cool-down, but forced
    HapticButtonEvents::RaiseRequestHapticFeedback();
    // A skip is neither success nor failure and adds no pattern.
    stages.SkipCurrentStage();
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::Success, HapticPattern::Failure,
                                                  HapticPattern::LightImpact}));
}

TEST_F(HapticFeedbackServiceTest, ToggleStoresTheSwitchAndTakesEffectAtOnce) {
    Build(true);
    // The event carries the wanted state and is not a flip, so the value raised is the value
    // stored: false gives 0 and true gives 1.
    HapticButtonEvents::RaiseHapticsToggled(false);
    EXPECT_EQ(store.GetInt("HapticsEnabled", -1), 0);
    // Forcing gets a request past the cool-down but not past the switch.
    service->TriggerHaptics(HapticPattern::Selection, true);
    EXPECT_TRUE(played.empty());
    HapticButtonEvents::RaiseHapticsToggled(true);
    EXPECT_EQ(store.GetInt("HapticsEnabled", -1), 1);
    service->TriggerHaptics(HapticPattern::Selection, true);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(HapticFeedbackServiceTest, NothingPlaysWhileAnInterstitialStands) {
    Engine::Quor::LocalSdkConfig sdk;
    sdk.interstitialDuration = 1.0f;
    Engine::Quor::LocalSdk::Configure(&sdk);
    Build(true);
    Engine::Quor::QuorInterstitials::Show("Inter_StageFinished", [] {});
    service->TriggerHaptics(HapticPattern::Success, true);
    HapticButtonEvents::RaiseRequestHapticFeedback();
    EXPECT_TRUE(played.empty());
    Engine::Quor::LocalSdk::Advance(1.0);  // the advert ends: the SDK lifts its pause
    service->TriggerHaptics(HapticPattern::Success, true);
    // One entry, from the last request: those made during the advert were dropped and not kept for
    // later.
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::Success}));
}

namespace {

// Supplies just the event that the haptics listen to. The test raises it directly, and the list of
// collected tiles stays empty throughout.
class FakeCollecting final : public Scripts::Collecting::ICollectingService {
public:
    const std::vector<Scripts::Tile::TileView*>& CollectedTiles() const override { return tiles; }
    Engine::EventView<Scripts::Tile::TileView&> OnCollected() override { return collected; }
    std::vector<Scripts::Tile::TileView*> tiles;
    Engine::Event<Scripts::Tile::TileView&> collected;
};
class FakeChecking final : public Scripts::Checking::ICheckingService {
public:
    bool ShouldFail() const override { return false; }
    Engine::EventView<> OnBallKilled() override { return killed; }
    Engine::Event<> killed;
};

}  // namespace

// A tile in a holder taps lightly, through the cool-down, so a burst of pick-ups buzzes once; the
// crash buzzes hard even right after a pick-up.
TEST_F(HapticFeedbackServiceTest, PickUpsTapLightlyThroughTheCoolDownAndTheCrashAlwaysBuzzesHard) {
    config.tileCollected = HapticPattern::LightImpact;
    config.ballCrashed = HapticPattern::HeavyImpact;
    Build(true);
    FakeCollecting collecting;
    FakeChecking checking;
    // Declared after both fakes, so it is destroyed before the events it was constructed with.
    GameplayHapticsService play;
    play.Construct(config, *service, collecting, checking);
    // The collected event passes a TileView by reference, so a real one is needed even though it
    // sits in no holder.
    auto& tile = *world.CreateObject("Tile")->AddComponent<Scripts::Tile::TileView>();

    collecting.collected.Raise(tile);
    collecting.collected.Raise(tile);  // same frame: inside the cool-down
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::LightImpact}));
    // Longer than the cool-down of 0.1 s, so the next pick-up is free to play and starts a new
    // cool-down, into which the crash then falls.
    Tick(0.2f);
    collecting.collected.Raise(tile);
    checking.killed.Raise();  // at once after it
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::LightImpact,
                                                  HapticPattern::HeavyImpact}));
    // The switch silences both.
    HapticButtonEvents::RaiseHapticsToggled(false);
    // Lets the cool-down run out first, so that the silence of the pick-up can be put down to the
    // switch alone. The count stays at the three patterns played before.
    Tick(0.2f);
    collecting.collected.Raise(tile);
    checking.killed.Raise();
    EXPECT_EQ(played.size(), 3u);
}
