#pragma once

#include "ball_run/camera/CameraConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Camera {

// Registers the camera config and binds the camera service, built eagerly.
class CameraInstaller final : public Engine::Installer {
public:
    CameraConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Camera
