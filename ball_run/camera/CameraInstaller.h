#pragma once

#include "ball_run/camera/CameraConfig.h"
#include "ball_run/camera/CameraService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Camera {

// Registers the camera config and binds the camera service, built eagerly.
class CameraInstaller final
    : public Engine::ServiceInstaller<CameraConfig, ICameraService, CameraService, Engine::Creation::Eager> {
};

}  // namespace Scripts::Camera
