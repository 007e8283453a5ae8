/*
 * Ends the running stage as won or lost, from three events wired up in Construct. A ring build
 * moves the finish marker, a frame tick tests the ball against marker and platforms, and a
 * collection tests whether the holders are stuck. Losses from either test go through Fail, while a
 * win is reported straight to the stages service.
 */
#include "puzzle/checking/CheckingService.h"

#include "platform/core/Log.h"

namespace Scripts::Checking {

void CheckingService::Construct(CheckingConfig& config, Collecting::ICollectingService& collectingService,
                                Stages::IStagesService& stagesService, Holder::IHolderService& holderService,
                                Matching::IMatchingService& matchingService,
                                Platform::IPlatformService& platformService, Ball::IBallService& ballService,
                                Environment::IEnvironmentService& environmentService,
                                Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _stagesService = &stagesService;
    _holderService = &holderService;
    _matchingService = &matchingService;
    _platformService = &platformService;
    _ballService = &ballService;
    _pauseService = &pauseService;
    _view = config.prefab.Instantiate(nullptr);
    if (_view) {
        // Read once at construction, so a later change of Size() does not rescale the marker; a
        // size of 10 gives 10 * 0.99 = 9.9.
        const float xy = environmentService.Size() * config.xyScalar;
        _view->transformCached->SetLocalScale({xy, xy, config.zScale});
    }
    _connections.Add(platformService.OnSetupRings(), [this] { SetViewPosition(); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleCollision(); });
    _connections.Add(collectingService.OnCollected(), [this](Tile::TileView&) { CheckStatus(); });
}

bool CheckingService::ShouldFail() const {
    return !_holderService->IsHolderAvailable() && !_matchingService->HasMatches();
}

void CheckingService::SetViewPosition() {
    if (!_view)
        return;
    const Platform::RingMap& rings = _platformService->RingsToData();
    // The data check refuses stages without rings; should one get here, the finish stands one
    // marker distance beyond the start instead of reading a ring that does not exist.
    float lastRingZ = 0.0f;
    if (rings.empty())
        Engine::Log::Warning("[CHECKING] The stage has no rings; the finish is placed beyond the start.");
    else
        lastRingZ = rings.back().ring->position().z;
    // Takes the last entry as the farthest ring: with it at z 100 and a zDistance of 20 the marker
    // stands at 120.
    _view->transformCached->SetPosition({0.0f, 0.0f, lastRingZ + _config->zDistance});
}

void CheckingService::HandleCollision() {
    // Nothing is judged while play is held.
    if (_pauseService->IsPlayHeld())
        return;
    // A check still due is dropped once the stage is over, or it would be judged against the next
    // stage.
    if (!_stagesService->IsPlaying()) {
        _statusCheckDue = false;
        return;
    }
    if (_statusCheckDue) {
        _statusCheckDue = false;
        CheckStatus();
        // The due check may just have lost the stage; going on could report a win on the same
        // frame.
        if (!_stagesService->IsPlaying())
            return;
    }
    const Engine::Vector3 ball = _ballService->Ball().transformCached->position();
    // Tested before the platforms, so passing the marker wins even if a platform is in reach on
    // that frame.
    if (_view && ball.z > _view->transformCached->position().z) {
        _stagesService->FinishStageSuccess(0.0f);
        return;
    }
    for (const Platform::RingEntry& entry : _platformService->RingsToData()) {
        const Platform::RingData& data = entry.data;
        // Hidden rings, rings still appearing and rings already behind the ball cannot hit it.
        if (!data.isVisible || data.isShowing || entry.ring->position().z < ball.z)
            continue;
        for (const Platform::PlatformView* platform : data.platforms)
            if ((platform->transformCached->position() - ball).SqrMagnitude() <= _config->collisionDistance)
                Fail();
    }
}

void CheckingService::CheckStatus() {
    if (_pauseService->IsPlayHeld()) {
        // One flag is enough for several collections, since ShouldFail looks at the holders as
        // they are when it runs.
        _statusCheckDue = true;
        return;
    }
    if (ShouldFail())
        Fail();
}

void CheckingService::Fail() {
    _ballService->KillBall();
    _onBallKilled.Raise();
    // The player sees what ended the run before the result screen covers it.
    _stagesService->FinishStageFailure(_config->failWait);
}

}  // namespace Scripts::Checking
