/*
 * Declares the camera service, which keeps one rig, one target state and one offset. Stage events
 * and callers replace the target or the offset, and the update tick reads both, so neither change
 * shows on the rig until the next tick or a ResetState.
 */
#pragma once

#include "ball_run/camera/CameraConfig.h"
#include "ball_run/camera/ICameraService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"

namespace Scripts::Camera {

class CameraService final : public ICameraService {
public:
    // Dereferences without a check, so it may be called only after Construct has obtained a view.
    CameraView& GetCameraView() const override { return *_cameraView; }
    const CameraStateConfig* CurrentState() const override { return _currentState; }
    void ChangeCameraState(const std::string& stateId) override;
    void UpdateOffset(const Engine::Vector3& offset) override { _offset = offset; }
    void ResetState() override;

    void Construct(CameraConfig& config, Stages::IStagesService& stagesService,
                   GameLoop::IPlayerLoop& playerLoop);
    // Every frame: each property of the rig closes a fraction of its gap to the current state.
    void HandleCameraState();

    const Engine::Vector3& offset() const { return _offset; }

private:
    void OnStageSpawned(int stageId, const Stages::StageConfig& stage);
    void OnStageStarted(int stageId);
    void OnStageFinished(int stageId, bool success);

    CameraConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    CameraView* _cameraView = nullptr;
    CameraStateConfig* _currentState = nullptr;
    Engine::Vector3 _offset;
    // Declared last, hence destroyed first, before the members its handlers use.
    Engine::Connections _connections;
};

}  // namespace Scripts::Camera
