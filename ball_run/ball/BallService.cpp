#include "ball_run/ball/BallService.h"

#include "ball_run/extensions/VectorExtensions.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::Ball {

using Engine::Vector3;
using Extensions::VectorExtensions;

namespace {

constexpr Vector3 kStartDirection{0.0f, -1.0f, 0.0f};  // the bottom of the tube

}  // namespace

void BallService::Construct(BallConfig& config, Camera::ICameraService& cameraService,
                            Environment::IEnvironmentService& environmentService,
                            Stages::IStagesService& stagesService,
                            PlayerControl::IPlayerControlService& controlService,
                            Pause::IPauseService& pauseService, GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _cameraService = &cameraService;
    _environmentService = &environmentService;
    _stagesService = &stagesService;
    _controlService = &controlService;
    _pauseService = &pauseService;
    _ball = config.prefab.Instantiate();
    if (_ball)
        _ball->transformCached->SetPosition(config.offset +
                                            Vector3{0.0f, -environmentService.Size() * 0.5f, 0.0f});

    _connections.Add(controlService.JoystickModule().OnJoystick(),
                     [this](Vector3 knob) { MoveAndRotate(knob); });
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { ResetDirection(id, stage); });
    _connections.Add(stagesService.OnStageStarted(), [this](int id) {
        // Slides made in the menus moved the knob too: play starts with it pointing down again, so
        // the first touch of the stage leaves the ball where it stands.
        _controlService->JoystickModule().ResetJoystickVector();
        ScaleUpTrail(id);
    });
    _connections.Add(stagesService.OnStageFinished(),
                     [this](int id, bool success) { ScaleDownTrail(id, success); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { Update(); });
}

void BallService::MoveAndRotate(const Vector3& direction) {
    // Steered round the wall during the countdown as well (it does not roll until time runs).
    if (!_stagesService->IsPlaying() || _pauseService->IsSteeringHeld() || !_ball)
        return;
    Engine::Transform& root = *_ball->transformCached;
    root.SetPosition(
        VectorExtensions::WithZ(_environmentService->GetPositionOnEnvironment(direction), root.position().z));
    root.SetRotation(_environmentService->GetRotationOnEnvironment(direction));
}

void BallService::ResetDirection(int, const Stages::StageConfig& stage) {
    if (!_ball)
        return;
    // A stage without a theme passes a null material on to the view.
    _ball->ResetValues(stage.theme ? stage.theme->ballMaterial : nullptr);
    _controlService->JoystickModule().ResetJoystickVector();
    Engine::Transform& root = *_ball->transformCached;
    root.SetPosition(
        VectorExtensions::WithZ(_environmentService->GetPositionOnEnvironment(kStartDirection), 0.0f));
    root.SetRotation(_environmentService->GetRotationOnEnvironment(kStartDirection));
    // The ball is back at z = 0, so this is the offset Update would give for it. It is set before
    // the state is reset.
    _cameraService->UpdateOffset(Vector3::Zero());
    _cameraService->ResetState();
}

void BallService::ScaleUpTrail(int) {
    if (_ball && _ball->trailTransform)
        Engine::Tweens::DOScaleZ(*_ball->trailTransform, 1.0f, _config->duration);
}

void BallService::ScaleDownTrail(int, bool) {
    if (_ball && _ball->trailTransform)
        Engine::Tweens::DOScaleZ(*_ball->trailTransform, 0.0f, _config->duration);
}

void BallService::Update() {
    // The frame a pause begins still has its frame time; the ball stands from that frame on.
    if (!_ball || _pauseService->IsPaused())
        return;
    Engine::Transform& root = *_ball->transformCached;
    const bool playing = _stagesService->IsPlaying();
    if (playing)
        _cameraService->UpdateOffset({0.0f, 0.0f, root.position().z});
    if (playing || (_stagesService->IsFinished() && _stagesService->IsSuccessful())) {
        const float dt = Engine::Time::deltaTime();
        if (_ball->sphereTransform)
            _ball->sphereTransform->Rotate({_config->rotationSpeed * dt, 0.0f, 0.0f}, Engine::Space::Self);
        // The ball-speed assist slows the stage's forward speed for players who need more time.
        const float speed = _config->zSpeed * Assists::AssistSettings::BallSpeedFactor();
        root.Translate({0.0f, 0.0f, speed * dt}, Engine::Space::Self);
    }
}

// Changes only what is seen. The root keeps rolling until the stage stops playing.
void BallService::KillBall() {
    if (_ball)
        _ball->Die();
}

}  // namespace Scripts::Ball
