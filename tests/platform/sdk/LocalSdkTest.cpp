/*
 * Drives the local SDK by configuring LocalSdk, making requests mostly through the Quor classes,
 * and reading the outcome from events, Display(), the log, the trace and the analytics file. Time
 * is simulated: delays and durations move on when a test calls LocalSdk::Advance, so no test
 * sleeps. LocalSdk's state is static and outlives a test, so the fixture resets it on both sides
 * of each one. The prefs store and the trace are also reached statically, so a test that sets or
 * opens one puts it back before its own objects go.
 */
#include "platform/sdk/LocalSdk.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "platform/assets/AssetDatabase.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/EngineTraceRecorder.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/sdk/QuorAnalytics.h"
#include "platform/sdk/QuorBanners.h"
#include "platform/sdk/QuorCore.h"
#include "platform/sdk/QuorInterstitials.h"
#include "platform/sdk/QuorRewardedAds.h"
#include "platform/sdk/SdkTypes.h"
#include "platform/trace/Trace.h"
#include "tests/publisher/LogCapture.h"

using namespace Engine::Quor;

namespace {

class LocalSdkTest : public ::testing::Test {
protected:
    void SetUp() override { LocalSdk::Reset(); }
    // Runs before the fixture's members are destroyed, so the SDK is reset while the config it was
    // given by pointer still exists.
    void TearDown() override { LocalSdk::Reset(); }

    LocalSdkConfig config;
    TestSupport::LogCapture log;
};

// A file that is missing or cannot be opened gives an empty list, so a test fails on the line
// count instead of stopping here. A final newline adds no empty entry: "a\nb\n" reads as two
// lines.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::filesystem::path FreshDir(const std::string& name) {
    // One folder per process: test runs of other builds on the machine use the same names.
    auto dir =
        std::filesystem::temp_directory_path() / ("tiletube_sdk_" + name + "_" + std::to_string(::getpid()));
    // Process ids come round again, and the analytics file is appended to, so lines left by an
    // older run would spoil the counts. Removing a folder that does not exist is no error.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST_F(LocalSdkTest, RemoteFetchCompletesAfterItsDelayWithItsValues) {
    config.remoteFetchDelay = 0.5f;
    config.remoteValues = {{"A", "true"}};
    int raised = 0;
    // Declared after the counter its handler captures by reference, so the subscription ends first
    // when the test returns.
    Engine::Connections connections;
    // Subscribed before Configure, because a fetch with no delay completes inside that call.
    connections.Add(QuorAnalytics::OnRemoteFetchCompletedEvent, [&](bool) { ++raised; });
    LocalSdk::Configure(&config);

    LocalSdk::Advance(0.4);
    EXPECT_FALSE(QuorAnalytics::IsRemoteFetchComplete());
    EXPECT_EQ(QuorAnalytics::GetStringValue("A"), "");  // nothing before the fetch has ended
    // 0.4 + 0.1 brings the clock to the 0.5 s delay, so reaching the delay is enough; it need not
    // be passed.
    LocalSdk::Advance(0.1);
    EXPECT_TRUE(QuorAnalytics::IsRemoteFetchComplete());
    EXPECT_EQ(QuorAnalytics::GetStringValue("A"), "true");
    EXPECT_EQ(QuorAnalytics::GetStringValue("missing"), "");
    // Time going on after the fetch must not raise the event again.
    LocalSdk::Advance(10.0);
    EXPECT_EQ(raised, 1);
}

TEST_F(LocalSdkTest, FetchDelayZeroCompletesAtSetUpAndNegativeNever) {
    config.remoteFetchDelay = 0.0f;
    LocalSdk::Configure(&config);
    EXPECT_TRUE(QuorAnalytics::IsRemoteFetchComplete());

    config.remoteFetchDelay = -1.0f;
    // Configured again without a Reset: the completed fetch of the first config must not carry
    // over, or the check below would still read true.
    LocalSdk::Configure(&config);
    LocalSdk::Advance(1000.0);
    EXPECT_FALSE(QuorAnalytics::IsRemoteFetchComplete());

    LocalSdk::Configure(nullptr);  // no config: the same as never
    LocalSdk::Advance(1000.0);
    EXPECT_FALSE(QuorAnalytics::IsRemoteFetchComplete());
}

TEST_F(LocalSdkTest, InterstitialContinuesAfterItsDurationWithPauseAroundIt) {
    // pauseAtOnce holds the music events already raised when Show returns. With no duration the
    // game continues inside Show and the music is never paused; with 2 s the pause has begun and
    // the callback is still waiting.
    struct Case {
        float duration;
        bool continuedAtOnce;
        std::vector<bool> pauseAtOnce;
    };
    const Case cases[] = {
        {0.0f, true, {}},
        {2.0f, false, {true}},
    };
    Engine::Connections connections;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        LocalSdk::Reset();
        config.interstitialDuration = c.duration;
        LocalSdk::Configure(&config);
        std::vector<bool> pauses;
        connections.Add(QuorCore::PauseGameMusicEvent, [&](bool p) { pauses.push_back(p); });
        int continued = 0;
        // Show returns true in both cases: the advert counts as shown even when it ends at once.
        EXPECT_TRUE(QuorInterstitials::Show("Inter_StageFinished", [&] { ++continued; }));
        EXPECT_EQ(continued, c.continuedAtOnce ? 1 : 0);
        EXPECT_EQ(pauses, c.pauseAtOnce);
        EXPECT_EQ(LocalSdk::Display().interstitialShowing, !c.continuedAtOnce);
        if (c.continuedAtOnce)
            continue;
        EXPECT_EQ(LocalSdk::Display().interstitialLocation, "Inter_StageFinished");
        // 2.0 - 1.5 leaves 0.5 s on the display, and the further 0.5 below ends the advert,
        // continues the game and raises the music event with false.
        LocalSdk::Advance(1.5);
        EXPECT_FLOAT_EQ(LocalSdk::Display().interstitialSecondsLeft, 0.5f);
        EXPECT_EQ(continued, 0);
        LocalSdk::Advance(0.5);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(LocalSdk::Display().interstitialShowing);
        EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
        // Far past the end: the callback was used up and must not run a second time.
        LocalSdk::Advance(5.0);
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(LocalSdkTest, SecondInterstitialWhileOneStandsContinuesWhenItEnds) {
    config.interstitialDuration = 1.0f;
    LocalSdk::Configure(&config);
    std::vector<int> continued;
    QuorInterstitials::Show("a", [&] { continued.push_back(1); });
    // False means only that "b" put up no advert of its own. Its callback is kept, not dropped,
    // since a game waiting on it would otherwise hang; both run by the time "a" has had its
    // second, in the order they were asked for.
    EXPECT_FALSE(QuorInterstitials::Show("b", [&] { continued.push_back(2); }));
    LocalSdk::Advance(1.0);
    EXPECT_EQ(continued, (std::vector<int>{1, 2}));
}

TEST_F(LocalSdkTest, ThrowingInterstitialNeverContinuesNorPauses) {
    config.interstitialThrows = true;
    config.interstitialDuration = 1.0f;
    LocalSdk::Configure(&config);
    int pauses = 0;
    Engine::Connections connections;
    connections.Add(QuorCore::PauseGameMusicEvent, [&](bool) { ++pauses; });
    int continued = 0;
    EXPECT_THROW(QuorInterstitials::Show("Inter_StageFinished", [&] { ++continued; }), std::runtime_error);
    // Twice the configured duration, so an advert left half started by the exception would have
    // ended by now and run the callback.
    LocalSdk::Advance(2.0);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(LocalSdk::Display().interstitialShowing);
}

TEST_F(LocalSdkTest, RewardedReadinessComesFromConfigAndRaisesOnChangeOnly) {
    std::vector<bool> events;
    Engine::Connections connections;
    // Subscribed before Configure, since taking rewardedReady from the config already counts as a
    // change and raises the first event.
    connections.Add(QuorRewardedAds::ReadyEvent, [&](bool r) { events.push_back(r); });
    config.rewardedReady = true;
    LocalSdk::Configure(&config);
    EXPECT_TRUE(QuorRewardedAds::IsReady());
    LocalSdk::SetRewardedReady(true);
    LocalSdk::SetRewardedReady(false);
    EXPECT_FALSE(QuorRewardedAds::IsReady());
    // Three settings give two events: Configure raises true, setting true again raises nothing,
    // and setting false raises false.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(LocalSdkTest, BannerShowsOnceAsked) {
    LocalSdk::Configure(&config);
    EXPECT_FALSE(LocalSdk::Display().bannerShowing);
    EXPECT_TRUE(QuorBanners::Show());
    EXPECT_TRUE(LocalSdk::Display().bannerShowing);
}

TEST_F(LocalSdkTest, AnalyticsEventsGoToTraceAndFileWithParametersInOrder) {
    const auto dir = FreshDir("analytics");
    LocalSdk::Configure(&config);
    LocalSdk::SetAnalyticsFile(dir / "analytics.jsonl");
    ASSERT_TRUE(Engine::Trace::Open((dir / "trace.jsonl").string()));
    const Engine::EngineTraceRecorder recorder;

    AnalyticsParams p;
    p.Set("zeta", 1);
    // In C++ a string literal converts to bool more readily than to std::string, so without an
    // overload that takes it as text this would be logged as true.
    p.Set("alpha", "Levels");  // a literal stays text
    p.Set("mid", true);
    p.Set("zeta", 2);  // keeps its place
    QuorAnalytics::LogEvent(QuorAnalytics::ANALYTICS_TARGET_FIREBASE, "missionStarted", p, false, false);
    QuorAnalytics::LogEvent(4, "second", AnalyticsParams{}, false, false);
    // Closed before its file is read back, so the lines are all written out. The analytics file
    // has no such step: its lines must be on disk as soon as LogEvent returns.
    Engine::Trace::Close();

    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Compared as raw text because nlohmann::json sorts object keys when it parses, which would
    // hide the order. The second "zeta" replaced the value 1 with 2 but kept first place, ahead of
    // "alpha" and "mid".
    EXPECT_EQ(lines[0],
              R"({"name":"missionStarted","targets":4,"params":{"zeta":2,"alpha":"Levels","mid":true}})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "second");

    const auto trace = ReadLines(dir / "trace.jsonl");
    ASSERT_EQ(trace.size(), 2u);
    // Searched for as a part of the line, since a trace line carries other fields before "e".
    EXPECT_NE(
        trace[0].find(
            R"("e":"analytics","name":"missionStarted","params":{"zeta":2,"alpha":"Levels","mid":true})"),
        std::string::npos)
        << trace[0];
}

// The analytics file is the SDK config's choice (off by default): beside a settings database on
// disk when it asks for one, nowhere otherwise.
TEST_F(LocalSdkTest, SetupPutsTheAnalyticsFileBesideTheSettingsDatabaseWhenTheConfigAsks) {
    EXPECT_EQ(LocalSdk::AnalyticsFileBeside(":memory:"), std::filesystem::path());
    EXPECT_EQ(LocalSdk::AnalyticsFileBeside("/a/b/prefs.db"), std::filesystem::path("/a/b/analytics.jsonl"));

    const auto dir = FreshDir("setup");
    std::unique_ptr<Engine::AssetDatabase> db;  // the SDK keeps its config while it is set up
    const auto setUp = [&](bool asks) {
        // Comes before db.reset() below: the SDK must let go of its config before the database
        // that owns it is destroyed.
        LocalSdk::Reset();
        // The two answers get their own data folders but share dir for prefs.db, so both runs
        // would use the same analytics.jsonl and its absence after the quiet run means something.
        const auto data = dir / (asks ? "data-asks" : "data-quiet");
        std::filesystem::create_directories(data);
        std::ofstream(data / "LocalSdk.json")
            << R"({ "$type": "LocalSdkConfig", "analyticsLog": )" << (asks ? "true" : "false") << " }";
        Engine::Quor::RegisterSdkTypes();
        db.reset();
        db = std::make_unique<Engine::AssetDatabase>(data.string());
        Engine::DataErrors errors;
        db->LoadAll(errors);
        // ASSERT_ macros need a function that returns void, and leave only that function: a
        // failure here ends setUp, not the test.
        ASSERT_NE(db->Get<LocalSdkConfig>("LocalSdk"), nullptr) << errors.Joined();
        Engine::SqlitePrefsStore store(dir / "prefs.db");
        Engine::PlayerPrefs::SetStore(&store);
        // Setup takes no arguments, so the loaded database and the prefs store both have to be in
        // place before it runs.
        QuorCore::Setup();
        // The store is local to this lambda and must be detached before it is destroyed. The
        // analytics path is settled during Setup and stays valid without it.
        Engine::PlayerPrefs::SetStore(nullptr);
    };
    setUp(false);
    EXPECT_TRUE(LocalSdk::AnalyticsFile().empty());
    QuorAnalytics::LogEvent(4, "e", AnalyticsParams{}, false, false);
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));

    setUp(true);
    EXPECT_EQ(LocalSdk::AnalyticsFile(), dir / "analytics.jsonl");
    QuorAnalytics::LogEvent(4, "e", AnalyticsParams{}, false, false);
    EXPECT_EQ(ReadLines(dir / "analytics.jsonl").size(), 1u);

    LocalSdk::Reset();
    // The database that asks for the file is still loaded, so the empty path below comes from the
    // in-memory store, which has no folder to put a file beside.
    Engine::SqlitePrefsStore memory(":memory:");
    Engine::PlayerPrefs::SetStore(&memory);
    QuorCore::Setup();
    Engine::PlayerPrefs::SetStore(nullptr);
    EXPECT_TRUE(LocalSdk::AnalyticsFile().empty());
    QuorAnalytics::LogEvent(4, "e", AnalyticsParams{}, false, false);  // nowhere to write: no crash
}

// Pacing: requests are (seconds into the session, expected shown) in order; each continues the game.
TEST_F(LocalSdkTest, InterstitialPacingSparesTheFirstSessionThenKeepsAnInterval) {
    struct Case {
        const char* name;
        bool returning;  // the grace was used up in an earlier session
        // The grace lasts until both limits are used up. With 1 free request and 60 free seconds,
        // the request at 30 s is past the count but still inside the time, so it shows nothing;
        // the one at 61 s shows.
        int freeRequests;
        // The interval runs from the last advert shown, and requests turned down do not restart
        // it. With 30 s and an advert at 10 s, those at 25 and 39 are refused and the one at 40,
        // exactly 30 s later, shows.
        float freeSeconds, interval;
        std::vector<std::pair<double, bool>> requests;
        // Whether the end of the grace is in the prefs afterwards. Without any grace configured
        // nothing is stored; for the returning player it was there from the start.
        bool storedAfter;
    } cases[] = {
        {"no pacing: every request shows", false, 0, 0, 0, {{1, true}, {2, true}, {3, true}}, false},
        {"the first requests of a first session show nothing",
         false,
         2,
         0,
         0,
         {{1, false}, {2, false}, {3, true}},
         true},
        {"nor do requests within the first seconds",
         false,
         1,
         60,
         0,
         {{10, false}, {30, false}, {61, true}},
         true},
        {"then one per interval",
         false,
         1,
         0,
         30,
         {{5, false}, {10, true}, {25, false}, {39, false}, {40, true}},
         true},
        {"a returning player has no grace, only the interval",
         true,
         5,
         300,
         30,
         {{1, true}, {20, false}, {31, true}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalSdk::Reset();
        Engine::SqlitePrefsStore store(":memory:");
        // The store and its flag are in place before Configure and the first request, as a later
        // session would find them.
        Engine::PlayerPrefs::SetStore(&store);
        if (c.returning)
            store.SetInt(LocalSdk::GRACE_OVER_KEY, 1);
        // With no duration an advert ends inside Show, so the callback can be checked straight
        // away and no standing advert gets in the way of the next request.
        config.interstitialDuration = 0.0f;
        config.interstitialFreeRequests = c.freeRequests;
        config.interstitialFreeSeconds = c.freeSeconds;
        config.interstitialMinInterval = c.interval;
        LocalSdk::Configure(&config);
        double clock = 0.0;
        for (const auto& [at, shown] : c.requests) {
            // The table holds times since the start of the session while Advance takes a step, so
            // only the difference is passed on.
            LocalSdk::Advance(at - clock);
            clock = at;
            int continued = 0;
            EXPECT_EQ(QuorInterstitials::Show("Inter_StageFinished", [&] { ++continued; }), shown)
                << "at " << at;
            EXPECT_EQ(continued, 1) << "at " << at;
        }
        EXPECT_EQ(store.GetInt(LocalSdk::GRACE_OVER_KEY, 0), c.storedAfter ? 1 : 0);
        // The store is destroyed at the end of this round, and the next round calls Reset before
        // it has a new one.
        Engine::PlayerPrefs::SetStore(nullptr);
    }
}

// Every advert request is one trace line of its own kind, shown or not; a banner has no location.
TEST_F(LocalSdkTest, AdvertRequestsAreTracedByKind) {
    const auto dir = FreshDir("adverts");
    config.rewardedReady = true;
    LocalSdk::Configure(&config);
    ASSERT_TRUE(Engine::Trace::Open((dir / "trace.jsonl").string()));
    {
        const Engine::EngineTraceRecorder recorder;
        // A request may come without a callback; it is traced all the same.
        LocalSdk::ShowInterstitial("Inter_StageFinished", nullptr);
        LocalSdk::ShowRewarded("MultiplyGold", nullptr);
        LocalSdk::ShowBanner();
    }
    Engine::Trace::Close();
    std::vector<std::string> lines;
    // Log lines share the trace file and are skipped. The others are cut to start at their "e"
    // key, so fields before it do not enter the comparison.
    for (const std::string& line : ReadLines(dir / "trace.jsonl"))
        if (line.find(R"("e":"log")") == std::string::npos)
            lines.push_back(line.substr(line.find(R"("e":)")));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"("e":"interstitial","location":"Inter_StageFinished"})",
                         R"("e":"rewarded","location":"MultiplyGold"})",
                         R"("e":"banner"})",
                     }));
}

TEST_F(LocalSdkTest, APacedRequestStillTracesAndShowsNoOverlay) {
    config.interstitialDuration = 2.0f;
    config.interstitialFreeRequests = 1;
    LocalSdk::Configure(&config);
    bool continued = false;
    // The one free request is used up here: Show returns false and the game continues at once,
    // without waiting out the 2 s duration.
    EXPECT_FALSE(QuorInterstitials::Show("Inter_StageFinished", [&] { continued = true; }));
    EXPECT_TRUE(continued);
    EXPECT_FALSE(LocalSdk::Display().interstitialShowing);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "Quor: no interstitial at Inter_StageFinished yet (pacing)"));
    // The next one stands for its duration as before.
    continued = false;
    EXPECT_TRUE(QuorInterstitials::Show("Inter_StageFinished", [&] { continued = true; }));
    EXPECT_TRUE(LocalSdk::Display().interstitialShowing);
    EXPECT_FALSE(continued);
}

// A file that cannot be written (here a folder in its place) is reported once, not at every event.
TEST_F(LocalSdkTest, AnAnalyticsFileThatCannotBeWrittenIsReportedOnce) {
    const auto dir = FreshDir("unwritable");
    std::filesystem::create_directories(dir / "analytics.jsonl");
    // No Configure is needed: setting the path is enough for events to be written.
    LocalSdk::SetAnalyticsFile(dir / "analytics.jsonl");
    for (int i = 0; i < 5; ++i)
        QuorAnalytics::LogEvent(4, "e", AnalyticsParams{}, false, false);
    int warnings = 0;
    // Counts only the lines about the failed append, so other log output does not matter. Five
    // events must give one.
    for (const std::string& text : log.Texts())
        warnings += text.find("could not append") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}
