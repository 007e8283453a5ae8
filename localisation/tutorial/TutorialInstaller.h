#pragma once

#include "localisation/tutorial/TutorialConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Tutorial {

// Registers the tutorial steps and binds the tutorial service, built at start.
class TutorialInstaller final : public Engine::Installer {
public:
    TutorialConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Tutorial
