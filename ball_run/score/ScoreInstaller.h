#pragma once

#include "ball_run/score/ScoreConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Score {

// Registers the score config and binds the score service, built eagerly.
class ScoreInstaller final : public Engine::Installer {
public:
    ScoreConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Score
