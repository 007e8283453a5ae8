/*
 * Subscribes to stage, rewarded-location and ads events and turns them into named analytics events
 * for the Firebase target. The handlers go through three senders, which start from the same common
 * parameters and add the reward fields where needed. The stage number is the shared state: the
 * spawn handler writes it and later events carry it, so a stage has to spawn before its mission
 * events for them to bear its number.
 */
#include "publisher/analytics/AnalyticsService.h"

#include <limits>

#include "platform/sdk/QuorAnalytics.h"
#include "publisher/ads/RewardedLocationEvents.h"

namespace Scripts::Analytics {

using Engine::Quor::AnalyticsParams;
using Engine::Quor::QuorAnalytics;

void AnalyticsService::Construct(Stages::IStagesService& stagesService, Ads::IAdsService& adsService) {
    _stagesService = &stagesService;
    _adsService = &adsService;

    // Id 4 is reported as 5. Without the range check, adding one to the largest int would be a
    // signed overflow.
    _connections.Add(_stagesService->OnStageSpawned(), [this](int stageId, const Stages::StageConfig&) {
        // The shown number is the id plus one; an id at the top of the range stays there.
        _currentStageId = stageId < std::numeric_limits<int>::max() ? stageId + 1 : stageId;
    });
    // The id passed in is ignored; the event carries the number stored at the last spawn.
    _connections.Add(_stagesService->OnStageStarted(),
                     [this](int) { SendMissionEvent(_missionStartedEventName); });
    _connections.Add(_stagesService->OnStageFinished(), [this](int, bool success) {
        SendMissionEvent(success ? _missionFinishedEventName : _missionFailedEventName);
    });
    // A skipped stage counts as a finished one with success.
    _connections.Add(_stagesService->OnStageSkipped(),
                     [this](int) { SendMissionEvent(_missionFinishedEventName); });
    // Button and canvas-group locations share one sender, so the event sent does not tell them
    // apart.
    _connections.Add(
        Ads::RewardedLocationEvents::ButtonRewardedLocation(),
        [this](Ads::RewardedVideoType type, bool available) { SendRewardedLocation(type, available); });
    _connections.Add(
        Ads::RewardedLocationEvents::CanvasGroupRewardedLocation(),
        [this](Ads::RewardedVideoType type, bool available) { SendRewardedLocation(type, available); });
    _connections.Add(_adsService->OnRewardedVideoImpression(), [this](Ads::RewardedVideoType type) {
        SendRewardedEvent(_rvImpressionEventName, type);
    });
    _connections.Add(_adsService->OnRewardedVideoCompleted(),
                     [this](Ads::RewardedVideoType type) { SendRewardedEvent(_rvCompletedEventName, type); });
}

// Returns a fresh set by value, so a sender can add its own fields without affecting another
// event. The stage number goes out under both userLevel and missionID; before the first spawn both
// are 0.
AnalyticsParams AnalyticsService::CommonParams() const {
    AnalyticsParams parameters;
    parameters.Set("userLevel", _currentStageId);
    parameters.Set("missionType", "Levels");
    parameters.Set("missionID", _currentStageId);
    return parameters;
}

void AnalyticsService::SendMissionEvent(const char* eventName) {
    Send(eventName, CommonParams());
}

void AnalyticsService::SendRewardedEvent(const char* eventName, Ads::RewardedVideoType type) {
    AnalyticsParams parameters = CommonParams();
    // A value outside the enumeration, say 7, travels as the text "7".
    parameters.Set("rvType", Ads::RewardedVideoTypeName(type));
    Send(eventName, parameters);
}

void AnalyticsService::SendRewardedLocation(Ads::RewardedVideoType type, bool available) {
    AnalyticsParams parameters = CommonParams();
    parameters.Set("rvType", Ads::RewardedVideoTypeName(type));
    parameters.Set("rvAvailable", available);
    Send(_rvLocationEventName, parameters);
}

void AnalyticsService::Send(const std::string& eventName, const AnalyticsParams& parameters) {
    QuorAnalytics::LogEvent(QuorAnalytics::ANALYTICS_TARGET_FIREBASE, eventName, parameters, false, false);
}

}  // namespace Scripts::Analytics
