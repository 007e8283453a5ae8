#pragma once

#include "platform/container/Installer.h"

namespace Scripts::Tools {

// Binds the trace recorder; listed last so that it sees every service's events after the game's own handlers.
class TraceInstaller final : public Engine::Installer {
public:
    template <class V>
    void Describe(V&) {}
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Scripts::Tools
