#pragma once

#include "ball_run/ball/IBallService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "puzzle/checking/CheckingConfig.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/matching/IMatchingService.h"
#include "puzzle/tile/ITileService.h"
#include "shared/platform/IPlatformService.h"

namespace Scripts::Checking {

class CheckingService final : public ICheckingService {
public:
    bool ShouldFail() const override;
    Engine::EventView<> OnBallKilled() override { return _onBallKilled; }

    void Construct(CheckingConfig& config, Collecting::ICollectingService& collectingService,
                   Stages::IStagesService& stagesService, Holder::IHolderService& holderService,
                   Matching::IMatchingService& matchingService, Platform::IPlatformService& platformService,
                   Ball::IBallService& ballService, Environment::IEnvironmentService& environmentService,
                   Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop);

    // On every ring build: puts the marker beyond the last ring.
    void SetViewPosition();
    // Every frame while playing and not paused: win past the marker, loss on a platform hit.
    void HandleCollision();
    // After every collection: loss when the holders are full with nothing to clear. A collection
    // on the frame a pause began is judged on the first frame play goes on.
    void CheckStatus();

    CheckingView* View() const { return _view; }

private:
    void Fail();

    CheckingConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Holder::IHolderService* _holderService = nullptr;
    Matching::IMatchingService* _matchingService = nullptr;
    Platform::IPlatformService* _platformService = nullptr;
    Ball::IBallService* _ballService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    bool _statusCheckDue = false;
    CheckingView* _view = nullptr;
    Engine::Event<> _onBallKilled;
    Engine::Connections _connections;
};

}  // namespace Scripts::Checking
