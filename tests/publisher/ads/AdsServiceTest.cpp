/*
 * Runs the ads service against the local SDK and a hand-driven stage flow, recording interstitial
 * impressions and completions as text. A test fills sdkConfig first and then calls Build, which
 * configures the SDK, constructs the service and subscribes. From there stage events go in, the
 * SDK's clock is advanced by hand, and the recorded texts or the SDK's display state are checked.
 */
#include "publisher/ads/AdsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/sdk/QuorRewardedAds.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/publisher/FakeStagesService.h"
#include "tests/publisher/LogCapture.h"

using namespace Scripts::Ads;
using Engine::Quor::LocalSdk;

namespace {

class AdsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { LocalSdk::Reset(); }
    // The SDK is static and was given the address of sdkConfig, so it is reset before the
    // fixture's members are destroyed.
    void TearDown() override { LocalSdk::Reset(); }

    void Build() {
        // Configured before Construct, because the service already talks to the SDK there: the
        // banner is up as soon as construction ends.
        LocalSdk::Configure(&sdkConfig);
        service = std::make_unique<AdsService>();
        AdsService& ads = *service;
        ads.Construct(stages, pause.service);
        connections.Add(ads.OnInterstitialImpression(),
                        [this](const std::string& l) { events.push_back("impression:" + l); });
        connections.Add(ads.OnInterstitialCompleted(),
                        [this](const std::string& l) { events.push_back("completed:" + l); });
    }

    Engine::Quor::LocalSdkConfig sdkConfig;
    TestSupport::FakeStagesService stages;
    TestSupport::StandalonePause pause;
    std::unique_ptr<AdsService> service;
    std::vector<std::string> events;
    TestSupport::LogCapture log;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

}  // namespace

TEST_F(AdsServiceTest, BannerShowsFromConstruction) {
    Build();
    EXPECT_TRUE(LocalSdk::Display().bannerShowing);
}

TEST_F(AdsServiceTest, EveryFinishedStageRequestsTheStageEndInterstitial) {
    struct Case {
        bool success;
        float duration;
        std::vector<std::string> atOnce;
    };
    const Case cases[] = {
        // The SDK continues inside the call when nothing stands, before the impression is reported.
        {true, 0.0f, {"completed:Inter_StageFinished", "impression:Inter_StageFinished"}},
        {false, 0.0f, {"completed:Inter_StageFinished", "impression:Inter_StageFinished"}},
        {true, 1.0f, {"impression:Inter_StageFinished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.success << " " << c.duration);
        LocalSdk::Reset();
        // Removes the handlers bound in the previous round, so that one raise reaches just the
        // service built in this round.
        stages.finished.Clear();
        events.clear();
        sdkConfig.interstitialDuration = c.duration;
        Build();
        stages.finished.Raise(3, c.success);
        EXPECT_EQ(events, c.atOnce);
        // With a duration of 1 the completion arrives here, after the impression. With 0 both
        // events were recorded inside the raise, and this adds nothing.
        LocalSdk::Advance(c.duration);
        EXPECT_EQ(events.size(), 2u);
        EXPECT_EQ(events.back(),
                  c.duration > 0 ? "completed:Inter_StageFinished" : "impression:Inter_StageFinished");
    }
}

TEST_F(AdsServiceTest, ThrowingSdkIsLoggedAndRaisesNothing) {
    sdkConfig.interstitialThrows = true;
    Build();
    stages.finished.Raise(0, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Could not show AD of location: Inter_StageFinished"));
}

TEST_F(AdsServiceTest, SkippedStageShowsNoInterstitialAndReadinessIsTheSdks) {
    sdkConfig.rewardedReady = true;
    // A duration above zero keeps an interstitial standing, so one shown by mistake would still be
    // visible in the display check below.
    sdkConfig.interstitialDuration = 1.0f;
    Build();
    stages.SkipCurrentStage();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(LocalSdk::Display().interstitialShowing);
    EXPECT_TRUE(service->IsRewardedVideoReady());
    // The change shows at once, so the service asks the SDK on each call and keeps no answer of
    // its own.
    LocalSdk::SetRewardedReady(false);
    EXPECT_FALSE(service->IsRewardedVideoReady());
}
