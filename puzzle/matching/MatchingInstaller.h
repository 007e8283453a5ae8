#pragma once

#include "platform/container/Installer.h"
#include "puzzle/matching/MatchingConfig.h"

namespace Scripts::Matching {

// Registers the matching config and binds the matching service, built eagerly.
class MatchingInstaller final : public Engine::Installer {
public:
    MatchingConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Matching
