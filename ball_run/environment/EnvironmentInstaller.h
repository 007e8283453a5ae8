#pragma once

#include "ball_run/environment/EnvironmentConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Environment {

// Registers the tube's config and binds the environment service, built eagerly.
class EnvironmentInstaller final : public Engine::Installer {
public:
    EnvironmentConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Environment
