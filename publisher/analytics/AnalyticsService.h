#pragma once

#include <string>

#include "frame/stages/IStagesService.h"
#include "platform/core/Event.h"
#include "platform/sdk/AnalyticsParams.h"
#include "publisher/ads/IAdsService.h"

namespace Scripts::Analytics {

// Turns stage flow and rewarded-video moments into analytics events sent through the publisher's SDK.
class AnalyticsService final {
public:
    void Construct(Stages::IStagesService& stagesService, Ads::IAdsService& adsService);

    // The stage number shown to the player for the last spawned stage; 0 before the first spawn.
    int CurrentStageId() const { return _currentStageId; }

private:
    void SendMissionEvent(const char* eventName);
    void SendRewardedEvent(const char* eventName, Ads::RewardedVideoType type);
    void SendRewardedLocation(Ads::RewardedVideoType type, bool available);
    Engine::Quor::AnalyticsParams CommonParams() const;
    static void Send(const std::string& eventName, const Engine::Quor::AnalyticsParams& parameters);

    static constexpr const char* _missionStartedEventName = "missionStarted";
    static constexpr const char* _missionFinishedEventName = "missionCompleted";
    static constexpr const char* _missionFailedEventName = "missionFailed";
    static constexpr const char* _rvLocationEventName = "rvLocation";
    static constexpr const char* _rvImpressionEventName = "rvImpression";
    static constexpr const char* _rvCompletedEventName = "rvWatched";
    // Every subscription, to services and class-level events alike, ends with the service.
    Engine::Connections _connections;

    Stages::IStagesService* _stagesService = nullptr;
    Ads::IAdsService* _adsService = nullptr;
    int _currentStageId = 0;
};

}  // namespace Scripts::Analytics
