#pragma once

#include "ball_run/ball/BallConfig.h"
#include "ball_run/ball/IBallService.h"
#include "ball_run/camera/ICameraService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"

namespace Scripts::Ball {

class BallService final : public IBallService {
public:
    BallView& Ball() const override { return *_ball; }
    void KillBall() override;

    void Construct(BallConfig& config, Camera::ICameraService& cameraService,
                   Environment::IEnvironmentService& environmentService,
                   Stages::IStagesService& stagesService,
                   PlayerControl::IPlayerControlService& controlService, Pause::IPauseService& pauseService,
                   GameLoop::IPlayerLoop& playerLoop);

    // Every frame the pointer is held: the ball stands on the wall in the knob's direction. Every
    // steering source ends here, so this is where steering is refused while play is held.
    void MoveAndRotate(const Engine::Vector3& direction);
    // On every stage spawn: back to life at the start, knob down, camera snapped.
    void ResetDirection(int id, const Stages::StageConfig& stage);
    // On stage start: the knob points down again and the trail grows.
    void ScaleUpTrail(int id);
    // On stage finish: the trail shrinks.
    void ScaleDownTrail(int id, bool success);
    // Every frame: the camera follows, then the ball spins and rolls forward; nothing moves while
    // play is paused, from the frame the pause begins.
    void Update();

private:
    BallConfig* _config = nullptr;
    BallView* _ball = nullptr;
    Camera::ICameraService* _cameraService = nullptr;
    Environment::IEnvironmentService* _environmentService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    PlayerControl::IPlayerControlService* _controlService = nullptr;
    Pause::IPauseService* _pauseService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Ball
