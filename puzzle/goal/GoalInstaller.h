#pragma once

#include "platform/container/Installer.h"
#include "puzzle/goal/GoalConfig.h"

namespace Scripts::Goal {

// Registers the goal config and binds the goal service, built eagerly.
class GoalInstaller final : public Engine::Installer {
public:
    GoalConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Goal
