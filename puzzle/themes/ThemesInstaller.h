#pragma once

#include "platform/container/Installer.h"
#include "puzzle/themes/ThemesConfig.h"

namespace Scripts::Themes {

// Registers the themes config and binds the themes service, built eagerly.
class ThemesInstaller final : public Engine::Installer {
public:
    ThemesConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Themes
