#pragma once

#include "ball_run/ball/BallConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Ball {

// Registers the ball's config and binds the ball service, built eagerly.
class BallInstaller final : public Engine::Installer {
public:
    BallConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Ball
