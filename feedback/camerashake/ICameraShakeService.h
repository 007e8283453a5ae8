#pragma once

namespace Scripts::CameraShake {

// Shakes the camera when a group is cleared and when the ball crashes; no operations.
class ICameraShakeService {
public:
    virtual ~ICameraShakeService() = default;
};

}  // namespace Scripts::CameraShake
