#pragma once

#include <string>

#include "ball_run/camera/CameraStateConfig.h"
#include "ball_run/camera/CameraView.h"
#include "platform/math/Vector3.h"

namespace Scripts::Camera {

// The camera rig and its named states, blended every frame.
class ICameraService {
public:
    virtual ~ICameraService() = default;
    // The rig; ring scoring projects world points with its cameraObject.
    virtual CameraView& GetCameraView() const = 0;
    // The current state, or null.
    virtual const CameraStateConfig* CurrentState() const = 0;
    // Looks the state up and makes it current (null, with an error logged, when it does not exist).
    virtual void ChangeCameraState(const std::string& stateId) = 0;
    // The offset fed by the ball.
    virtual void UpdateOffset(const Engine::Vector3& offset) = 0;
    // Snaps every property of the rig to the current state at once.
    virtual void ResetState() = 0;
};

}  // namespace Scripts::Camera
