/*
 * Keeps the running ring count and exposes it, with the growth event, through IScoreService.
 * Construct must come first, since it fills the pointers and subscribes HandleCounting to the
 * update tick; readers then see the count of the latest tick.
 */
#pragma once

#include "ball_run/announcements/IAnnouncementsService.h"
#include "ball_run/ball/IBallService.h"
#include "ball_run/camera/ICameraService.h"
#include "ball_run/score/IScoreService.h"
#include "ball_run/score/ScoreConfig.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "shared/platform/IPlatformService.h"

namespace Scripts::Score {

class ScoreService final : public IScoreService {
public:
    int Score() const override { return _score; }
    Engine::EventView<> OnPassedRing() override { return _onPassedRing; }

    void Construct(ScoreConfig& config, Camera::ICameraService& cameraService,
                   Announcements::IAnnouncementsService& announcementsService,
                   Platform::IPlatformService& platformService, Ball::IBallService& ballService,
                   Stages::IStagesService& stagesService, GameLoop::IPlayerLoop& playerLoop);

    // Every frame: recounts the passed, shown rings; a grown count shows "+1" and shrinks a ring.
    void HandleCounting();

private:
    // None of these services is owned, and HandleCounting uses them unchecked, so all must outlive
    // its subscription.
    ScoreConfig* _config = nullptr;
    Camera::ICameraService* _cameraService = nullptr;
    Announcements::IAnnouncementsService* _announcementsService = nullptr;
    Platform::IPlatformService* _platformService = nullptr;
    Ball::IBallService* _ballService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    // Also the baseline that the next recount must exceed.
    int _score = 0;
    Engine::Event<> _onPassedRing;
    // The callbacks held here capture this, so they must not outlive the service.
    Engine::Connections _connections;
};

}  // namespace Scripts::Score
