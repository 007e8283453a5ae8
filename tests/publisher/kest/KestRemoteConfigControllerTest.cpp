/*
 * Checks how the remote config controller settles feature flags from fetched values, a stored
 * override or the defaults, and how it announces the outcome once. Three paths lead to an
 * announcement: the SDK's fetch event, a poll that runs once a second, and the timeout after four
 * seconds; an override bypasses them. ConfigureSdk decides when the fetch ends, CreateController
 * starts the controller, and RunSeconds moves the world and the SDK forward together. The
 * announced value and its frame are recorded, and the flags are read back from the config object.
 */
#include "publisher/kest/KestRemoteConfigController.h"

#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <vector>

#include "frame/kest/KestRemoteConfigEvents.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/sdk/QuorAnalytics.h"
#include "tests/publisher/LogCapture.h"

using namespace Scripts::KEST;
using Engine::LogLevel;
using Engine::Quor::LocalSdk;
using Engine::Quor::LocalSdkConfig;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class KestRemoteConfigControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetStore(&store);
        LocalSdk::Reset();
        // The announcement is remembered in static state, so a result left by an earlier test has
        // to be cleared.
        KestRemoteConfigEvents::Reset();
        connections.Add(KestRemoteConfigController::RemoteConfigLoaded(), [this](bool v) {
            raised.push_back(v);
            raisedAtFrame.push_back(world.time().frameCount);
        });
        // A is on by default, B off.
        flags.configurableFeatures = {{"A", true}, {"B", false}};
    }
    void TearDown() override {
        // The world goes first, so that the controller is destroyed while the SDK and the store
        // are still in place. The store is unhooked last, before the member it points to is
        // destroyed.
        world.Clear();
        KestRemoteConfigEvents::Reset();
        LocalSdk::Reset();
        Engine::PlayerPrefs::SetStore(nullptr);
    }

    // The delay is in seconds: 0 means the fetch is complete at once, a negative value means that
    // it does not end.
    void ConfigureSdk(float fetchDelay, std::map<std::string, std::string> values = {}) {
        sdkConfig.remoteFetchDelay = fetchDelay;
        sdkConfig.remoteValues = std::move(values);
        LocalSdk::Configure(&sdkConfig);
    }
    KestRemoteConfigController* CreateController() {
        Engine::GameObject* o = world.CreateObject("RemoteConfig");
        // Holds back the component's startup until EndBuild. Without it the controller would start
        // inside AddComponent, before its config file is set.
        world.BeginBuild(*o);
        auto* c = o->AddComponent<KestRemoteConfigController>();
        c->remoteConfigFile = &flags;
        world.EndBuild(*o);
        return c;
    }
    // Steps frames, moving the SDK's clock with the world's.
    void RunSeconds(double seconds) {
        // Rounded and not cut off, since a product such as 3.9 * 60 may land just below 234 and
        // would lose a frame. The world steps before the SDK's clock, so a fetch event arrives
        // after that frame's world step.
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame);
            LocalSdk::Advance(kFrame);
        }
    }

    Engine::SqlitePrefsStore store{":memory:"};
    Engine::World world;
    KestRemoteConfig flags;
    LocalSdkConfig sdkConfig;
    TestSupport::LogCapture log;
    std::vector<bool> raised;
    std::vector<int> raisedAtFrame;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

}  // namespace

// Words are read regardless of case and surrounding spaces, but the digits must match exactly: "
// false " is read as false, while " 1" keeps the default. In the rows that are read, the default
// is the opposite of the expected value, so the result can't have come from the default.
TEST_F(KestRemoteConfigControllerTest, RemoteValuesReadAsBoolsOrKeepTheDefault) {
    struct Case {
        const char* remote;
        bool defaultVal;
        bool expected;
        const char* line;  // the line that says which way it went
    };
    const Case cases[] = {
        {"TRUE", false, true, "Returning remote bool value : K , True"},
        {" false ", true, false, "Returning remote bool value : K , False"},
        {"1", false, true, "Returning remote string value : K , 1"},
        {"0", true, false, "Returning remote string value : K , 0"},
        {"yes", true, true, "Can't parse firebase value yes for key K, returning default value (True)"},
        {" 1", false, false, "Can't parse firebase value  1 for key K, returning default value (False)"},
        {"", true, true, "Can't find firebase value for key K, returning default value (True)"},
    };
    ConfigureSdk(0.0f);
    KestRemoteConfigController* controller = CreateController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // The values are changed after the controller has started, so GetBool has to look them up
        // at the time of the call.
        sdkConfig.remoteValues = {{"K", c.remote}};
        LocalSdk::Configure(&sdkConfig);
        log.lines.clear();
        EXPECT_EQ(controller->GetBool("K", c.defaultVal), c.expected);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.front().text, "SetDefaultConfig:: Enter");
        EXPECT_TRUE(log.Has(LogLevel::Info, c.line) || log.Has(LogLevel::Warning, c.line));
    }
    // An unreadable value is a warning, followed by the exit line.
    sdkConfig.remoteValues = {{"K", "yes"}};
    LocalSdk::Configure(&sdkConfig);
    log.lines.clear();
    controller->GetBool("K", true);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Can't parse firebase value yes for key K, returning default value (True)"));
    EXPECT_EQ(log.lines.back().text, "SetDefaultConfig:: Exit: Key = K Value =True");
}

// The fetch ends at 1.5 s, between the polls at 1 and 2 s. Both flags end up opposite to their
// defaults, which shows that the remote values were applied.
TEST_F(KestRemoteConfigControllerTest, FetchEventSettlesTheFlagsAndAnnouncesTrueOnce) {
    ConfigureSdk(1.5f, {{"A", "false"}, {"B", "1"}});
    KestRemoteConfigController* controller = CreateController();
    RunSeconds(1.0);
    EXPECT_TRUE(raised.empty());
    RunSeconds(1.0);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_TRUE(controller->IsResolved());
    EXPECT_FALSE(flags.IsFeatureEnabled("A"));
    EXPECT_TRUE(flags.IsFeatureEnabled("B"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: OnRemoteConfigReady - True"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: Remote Configuration applied succesfully!"));
    // Neither a later fetch event nor the poll announces again.
    Engine::Quor::QuorAnalytics::OnRemoteFetchCompletedEvent.Raise(false);
    RunSeconds(5.0);
    EXPECT_EQ(raised.size(), 1u);
}

// The first poll runs during startup and finds the fetch complete, so the announcement comes
// before CreateController returns. A listener that subscribes later has to ask WasRaised.
TEST_F(KestRemoteConfigControllerTest, FetchCompleteAtTheFirstPollAnnouncesWhileBeingCreated) {
    ConfigureSdk(0.0f, {{"B", "true"}});
    CreateController();
    EXPECT_EQ(raised, (std::vector<bool>{true}));  // before any frame ran
    EXPECT_TRUE(KestRemoteConfigEvents::WasRaised());
    EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: Remote ready : True remaining time: 4"));
    EXPECT_TRUE(flags.IsFeatureEnabled("A"));  // no remote value: default kept
    EXPECT_TRUE(flags.IsFeatureEnabled("B"));
}

TEST_F(KestRemoteConfigControllerTest, NoFetchTimesOutAfterFourSecondsWithTheDefaults) {
    ConfigureSdk(-1.0f);
    CreateController();
    RunSeconds(3.9);
    EXPECT_TRUE(raised.empty());
    // The first run ends at frame 234 and this one at 246, so the timeout at frame 240 falls in
    // between.
    RunSeconds(0.2);
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    // Frame 240 is 4 s after the controller was created on frame 0.
    EXPECT_EQ(raisedAtFrame.front(), 240);
    EXPECT_TRUE(flags.IsFeatureEnabled("A"));
    EXPECT_FALSE(flags.IsFeatureEnabled("B"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: OnRemoteConfigTimeout"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: Remote Configuration applied on timeout!"));
    RunSeconds(5.0);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(KestRemoteConfigControllerTest, PollSeesAFetchThatEndedWithoutItsEvent) {
    ConfigureSdk(-1.0f, {{"B", "1"}});
    CreateController();
    RunSeconds(1.5);
    // The fetch ends, but its event is missed (no handler sees it): the next poll finds it.
    sdkConfig.remoteFetchDelay = 0.0f;
    // Removes the controller's own handler as well, leaving the poll as its one way to notice the
    // fetch. It has to happen before Configure, which may complete the fetch at once.
    Engine::Quor::QuorAnalytics::OnRemoteFetchCompletedEvent.Clear();
    LocalSdk::Configure(&sdkConfig);
    // Frame 90 plus 36 gives frame 126, just past the poll at 2 s. Two of the four seconds are
    // then left, as the log line says.
    RunSeconds(0.6);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: Remote ready : True remaining time: 2"));
    EXPECT_TRUE(flags.IsFeatureEnabled("B"));
}

// The stored text is split at the separators and matched to the features by position, not by id.
// For "true;1" A is turned off, because its piece is not "1", and B is turned on. With "0" there
// is no second piece, so B keeps its default.
TEST_F(KestRemoteConfigControllerTest, OverrideSetsFlagsByPositionAndAnnouncesFalseOnTheFirstFrame) {
    struct Case {
        const char* stored;
        bool a;
        bool b;
        bool warned;
    };
    const Case cases[] = {
        {"1;0", true, false, false},    {"0;1", false, true, false},
        {"true;1", false, true, false},  // only "1" is on
        {"0", false, false, true},       // too short: B keeps its default, with a warning
        {"", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        world.Clear();
        raised.clear();
        KestRemoteConfigEvents::Reset();
        log.lines.clear();
        // The controller writes into these entries, so the defaults are restored before the next
        // round.
        flags.configurableFeatures = {{"A", true}, {"B", false}};
        // Stored before the controller is created, since it looks for the override while starting.
        store.SetString("overrideTestGroup", c.stored);
        // The SDK would say otherwise; the override must not ask it.
        ConfigureSdk(0.0f, {{"A", "1"}, {"B", "0"}});
        // Counted before creation, so an equal count afterwards shows that the controller did not
        // subscribe to the SDK.
        const std::size_t sdkHandlers =
            Engine::Quor::QuorAnalytics::OnRemoteFetchCompletedEvent.HandlerCount();

        KestRemoteConfigController* controller = CreateController();
        EXPECT_TRUE(raised.empty());  // not while being created
        EXPECT_EQ(Engine::Quor::QuorAnalytics::OnRemoteFetchCompletedEvent.HandlerCount(), sdkHandlers);
        EXPECT_TRUE(log.Has(LogLevel::Info, "RemoteConfig: overriden by App"));
        RunSeconds(1.0 / 60.0);
        EXPECT_EQ(raised, (std::vector<bool>{false}));
        EXPECT_EQ(flags.IsFeatureEnabled("A"), c.a);
        EXPECT_EQ(flags.IsFeatureEnabled("B"), c.b);
        const bool warned = std::any_of(log.lines.begin(), log.lines.end(),
                                        [](const auto& l) { return l.level == LogLevel::Warning; });
        EXPECT_EQ(warned, c.warned);
        EXPECT_FALSE(controller->IsResolved());
        // Runs past the four seconds, so a poll or timeout still active despite the override would
        // announce a second time.
        RunSeconds(5.0);
        EXPECT_EQ(raised.size(), 1u);
    }
}

TEST_F(KestRemoteConfigControllerTest, MissingConfigFileIsLoggedAndStillAnnounced) {
    ConfigureSdk(0.0f);
    Engine::GameObject* o = world.CreateObject("RemoteConfig");
    // Without BeginBuild the component starts inside this call, with no config file set. Listeners
    // still get their announcement, so they are not left waiting.
    o->AddComponent<KestRemoteConfigController>();
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_TRUE(
        log.Has(LogLevel::Info,
                "RemoteConfig: Remote Config File is missing. Please create and provide remote config "
                "file to the controller."));
}

TEST_F(KestRemoteConfigControllerTest, DestroyedControllerNoLongerListensToTheSdk) {
    ConfigureSdk(1.0f);
    KestRemoteConfigController* controller = CreateController();
    world.Destroy(&controller->gameObject());
    // Covers the fetch at 1 s and later polls, so either would show up in raised if the destroyed
    // controller still reacted.
    RunSeconds(2.0);
    EXPECT_EQ(Engine::Quor::QuorAnalytics::OnRemoteFetchCompletedEvent.HandlerCount(), 0u);
    EXPECT_TRUE(raised.empty());
}

// An id may occur more than once. Writing to all of its entries keeps them in agreement with the
// first, the one that is read. An unknown id reads as off.
TEST(KestRemoteConfigTest, SetFeatureStateChangesEveryEntryOfTheIdAndReadsTheFirst) {
    KestRemoteConfig config;
    config.configurableFeatures = {{"A", false}, {"B", true}, {"A", false}};
    config.SetFeatureState("A", true);
    EXPECT_TRUE(config.configurableFeatures[0].featureState);
    EXPECT_TRUE(config.configurableFeatures[2].featureState);
    EXPECT_TRUE(config.IsFeatureEnabled("B"));
    EXPECT_FALSE(config.IsFeatureEnabled("none"));
}
