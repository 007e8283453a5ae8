#pragma once

#include "localisation/translation/TranslationConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Translation {

// Registers the translation table and binds the translation service (built on first request).
class TranslationInstaller final : public Engine::Installer {
public:
    TranslationConfig* translationConfig = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("translationConfig", translationConfig);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Translation
