/*
 * Puts the camera config into the container and binds the camera service for eager creation; on
 * load, a config left empty is reported as an error.
 */
#include "ball_run/camera/CameraInstaller.h"

#include "ball_run/camera/CameraService.h"
#include "platform/container/Container.h"

namespace Scripts::Camera {

void CameraInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<CameraConfig>(config);
    container.Bind<ICameraService, CameraService>(Engine::Creation::Eager);
}

void CameraInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a CameraConfig");
}

}  // namespace Scripts::Camera
