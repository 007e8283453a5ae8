/*
 * An installer asset that carries the sound configs from the data to the container.
 */
#pragma once

#include "feedback/audio/MusicConfig.h"
#include "feedback/audio/SfxConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::Audio {

class AudioInstaller final : public Engine::Installer {
public:
    // Null until the data fills it in; OnLoaded reports it if it still is.
    MusicConfig* musicConfig = nullptr;
    SfxConfig* sfxConfig = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("musicConfig", musicConfig);
        v.Field("sfxConfig", sfxConfig);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::Audio
