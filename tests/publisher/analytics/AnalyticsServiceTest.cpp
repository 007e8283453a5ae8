/*
 * Checks which analytics events are sent for stage and rewarded video moments, and with which
 * parameters. The fake stage flow and a real ads service feed the analytics service; what it sends
 * comes back through the local SDK's EventLogged and is turned into text by Describe. The tests
 * compare the whole list, so an extra event, a missing one or a changed order of events or keys
 * fails them.
 */
#include "publisher/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/LocalSdk.h"
#include "publisher/ads/AdsService.h"
#include "publisher/ads/RewardedLocationEvents.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/publisher/FakeStagesService.h"

using namespace Scripts;
using Engine::Quor::LocalSdk;

namespace {

// One sent event as "name{key=value,...}", keys in the order sent.
std::string Describe(const std::string& name, const Engine::Quor::AnalyticsParams& params) {
    std::string out = name + "{";
    for (std::size_t i = 0; i < params.entries().size(); ++i) {
        const auto& [key, value] = params.entries()[i];
        out += (i ? "," : "") + key + "=";
        // The value is a variant, so its type is tested before it is read. Strings get quotes,
        // which keeps the text "1" apart from the number 1; the last branch takes what is neither
        // int nor bool as a string, and std::get would throw if it were something else.
        if (const int* n = std::get_if<int>(&value))
            out += std::to_string(*n);
        else if (const bool* b = std::get_if<bool>(&value))
            out += *b ? "true" : "false";
        else
            out += "\"" + std::get<std::string>(value) + "\"";
    }
    return out + "}";
}

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalSdk::Reset();
        LocalSdk::Configure(nullptr);
        // Subscribed before the services are constructed, so that anything sent during
        // construction would show up in the list as well.
        connections.Add(LocalSdk::EventLogged(),
                        [this](const std::string& name, const Engine::Quor::AnalyticsParams& p) {
                            sent.push_back(Describe(name, p));
                        });
        // The ads service comes first, since analytics is constructed on top of it.
        ads.Construct(stages, pause.service);
        analytics.Construct(stages, ads);
    }
    void TearDown() override { LocalSdk::Reset(); }

    TestSupport::FakeStagesService stages;
    TestSupport::StandalonePause pause;
    Ads::AdsService ads;
    Analytics::AnalyticsService analytics;
    std::vector<std::string> sent;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

}  // namespace

// The number sent is the id plus one: stage 0 is reported as 1 and stage 4 as 5. Spawning sends
// nothing by itself, and a skipped stage is reported as completed.
TEST_F(AnalyticsServiceTest, StageFlowSendsMissionEventsWithTheShownStageNumber) {
    stages.id = 0;
    stages.SpawnCurrentStage();
    stages.StartCurrentStage();
    stages.FinishStageSuccess(0);
    stages.id = 4;
    stages.SpawnCurrentStage();
    stages.FinishStageFailure(0);
    stages.SkipCurrentStage();  // sends before the next spawn, with the skipped stage's number
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(missionStarted{userLevel=1,missionType="Levels",missionID=1})",
                        R"(missionCompleted{userLevel=1,missionType="Levels",missionID=1})",
                        R"(missionFailed{userLevel=5,missionType="Levels",missionID=5})",
                        R"(missionCompleted{userLevel=5,missionType="Levels",missionID=5})",
                    }));
}

// The number is taken from the last spawn, not from the event. Started with 9 before a spawn gives
// 0; after spawning id 2, finished with 7 gives 3.
TEST_F(AnalyticsServiceTest, EventsIgnoreTheIdTheyCarryAndStartAtZeroBeforeAnySpawn) {
    stages.started.Raise(9);
    stages.id = 2;
    stages.SpawnCurrentStage();
    stages.finished.Raise(7, true);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(missionStarted{userLevel=0,missionType="Levels",missionID=0})",
                        R"(missionCompleted{userLevel=3,missionType="Levels",missionID=3})",
                    }));
}

TEST_F(AnalyticsServiceTest, RewardedMomentsSendTheirTypeAndAvailability) {
    // Spawning sets the stage number to 1, which the rewarded events below carry.
    stages.SpawnCurrentStage();
    Ads::RewardedLocationEvents::RaiseButtonRewardedLocation(Ads::RewardedVideoType::MultiplyGold, false);
    Ads::RewardedLocationEvents::RaiseCanvasGroupRewardedLocation(Ads::RewardedVideoType::None, true);
    // A ready video that the SDK plays to its end: its impression, then its completion.
    LocalSdk::SetRewardedReady(true);
    ASSERT_TRUE(ads.ShowRewardedVideo(Ads::RewardedVideoType::MultiplyGold));
    // Moves the SDK's clock far enough for the video to end, which triggers the completion event.
    LocalSdk::Advance(60.0);
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            R"(rvLocation{userLevel=1,missionType="Levels",missionID=1,rvType="MultiplyGold",rvAvailable=false})",
            R"(rvLocation{userLevel=1,missionType="Levels",missionID=1,rvType="None",rvAvailable=true})",
            R"(rvImpression{userLevel=1,missionType="Levels",missionID=1,rvType="MultiplyGold"})",
            R"(rvWatched{userLevel=1,missionType="Levels",missionID=1,rvType="MultiplyGold"})",
        }));
}
