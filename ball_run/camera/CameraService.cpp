/*
 * Drives the camera rig towards a named framing. Stage events choose the current state, and the
 * update tick then blends position, rotation, distance, field of view and clip planes towards it.
 * The stage handlers leave the pose alone: HandleCameraState moves the rig gradually, while
 * ResetState jumps to the same targets. Construct has to run first, because state lookups go
 * through the config it stores.
 */
#include "ball_run/camera/CameraService.h"

#include "ball_run/camera/CameraStateIds.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Scripts::Camera {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Mathf::Clamp01;

void CameraService::Construct(CameraConfig& config, Stages::IStagesService& stagesService,
                              GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _stagesService = &stagesService;
    _cameraView = config.cameraViewPrefab.Instantiate();
    // The handlers capture this, so the service must stay at the same address for as long as the
    // connections are live.
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& stage) { OnStageSpawned(id, stage); });
    _connections.Add(stagesService.OnStageStarted(), [this](int id) { OnStageStarted(id); });
    _connections.Add(stagesService.OnStageFinished(),
                     [this](int id, bool success) { OnStageFinished(id, success); });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleCameraState(); });
}

void CameraService::OnStageSpawned(int, const Stages::StageConfig& stage) {
    // A stage without a theme keeps the background colour of the stage before it.
    if (_cameraView && _cameraView->cameraObject && stage.theme)
        _cameraView->cameraObject->backgroundColor = stage.theme->cameraColor;
    ChangeCameraState(CameraStateIds::MainMenu);
}

void CameraService::OnStageStarted(int) {
    ChangeCameraState(CameraStateIds::Gameplay);
}

void CameraService::OnStageFinished(int, bool success) {
    ChangeCameraState(success ? CameraStateIds::StageFinishedSuccess : CameraStateIds::StageFinishedFailure);
}

void CameraService::ChangeCameraState(const std::string& stateId) {
    // Swaps only the target, so the rig starts from wherever it is now. A null result stops the
    // blending, and the rig holds its pose until a later call finds a state.
    _currentState = _config->GetCameraForState(stateId);
}

void CameraService::HandleCameraState() {
    CameraView* view = _cameraView;
    const CameraStateConfig* state = _currentState;
    // One missing part stops the whole blend, unlike ResetState, which skips just the part that is
    // absent.
    if (!view || !state || !view->positionTransform || !view->rotationTransform || !view->distanceTransform ||
        !view->cameraObject)
        return;
    const float dt = Engine::Time::deltaTime();

    Engine::Transform& position = *view->positionTransform;
    const Vector3 p = position.position();
    const Vector3 target = state->movementOffset + _offset;
    // With dt 0.02 and speed 5 the factor is 0.1: a gap of 10 shrinks to 9, then to 8.1. The clamp
    // caps a long frame at 1, which lands on the target instead of overshooting; a speed of 0
    // never moves.
    position.SetPosition(p + (target - p) * Clamp01(dt * state->movementChangeSpeed));

    Engine::Transform& rotation = *view->rotationTransform;
    rotation.SetRotation(Quaternion::Lerp(rotation.rotation(), Quaternion::Euler(state->rotation),
                                          Clamp01(dt * state->rotationChangeSpeed)));

    Engine::Transform& distance = *view->distanceTransform;
    const float d = distance.localPosition().z;
    // The camera sits behind its pivot on negative z, so a distance of 10 aims for z = -10. Any
    // local x or y is overwritten with 0.
    distance.SetLocalPosition(
        {0.0f, 0.0f, d + (-state->distance - d) * Clamp01(dt * state->distanceChangeSpeed)});

    Engine::Camera& camera = *view->cameraObject;
    const float f = camera.fieldOfView;
    camera.fieldOfView = f + (state->fieldOfView - f) * Clamp01(dt * state->fieldOfViewChangeSpeed);
    const float clip = Clamp01(dt * state->clippingChangeSpeed);
    camera.nearClipPlane += (state->clipping.x - camera.nearClipPlane) * clip;
    camera.farClipPlane += (state->clipping.y - camera.farClipPlane) * clip;
}

void CameraService::ResetState() {
    CameraView* view = _cameraView;
    const CameraStateConfig* state = _currentState;
    // Without a state there is nothing to snap to; the rig keeps its pose.
    if (!view || !state)
        return;
    if (view->positionTransform)
        view->positionTransform->SetPosition(state->movementOffset + _offset);
    if (view->rotationTransform)
        view->rotationTransform->SetRotation(Quaternion::Euler(state->rotation));
    if (view->distanceTransform)
        view->distanceTransform->SetLocalPosition({0.0f, 0.0f, -state->distance});
    if (view->cameraObject) {
        view->cameraObject->fieldOfView = state->fieldOfView;
        view->cameraObject->nearClipPlane = state->clipping.x;
        view->cameraObject->farClipPlane = state->clipping.y;
    }
}

}  // namespace Scripts::Camera
