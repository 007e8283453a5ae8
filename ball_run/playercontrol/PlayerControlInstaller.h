#pragma once

#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::PlayerControl {

// Registers the input config and binds the player control service, built eagerly.
class PlayerControlInstaller final : public Engine::Installer {
public:
    PlayerControlConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::PlayerControl
