/*
 * Puts the two sound configs and the music and effects services into the container, and reports a
 * config that the loaded data left unset.
 */
#include "feedback/audio/AudioInstaller.h"

#include "feedback/audio/MusicService.h"
#include "feedback/audio/SfxService.h"
#include "platform/container/Container.h"

namespace Scripts::Audio {

void AudioInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<MusicConfig>(musicConfig);
    container.RegisterInstance<SfxConfig>(sfxConfig);
    container.Bind<IMusicService, MusicService>(Engine::Creation::Eager);
    container.Bind<ISfxService, SfxService>(Engine::Creation::Eager);
}

// The checks are independent, so an asset lacking both configs gets one report for each.
void AudioInstaller::OnLoaded(const ErrorSink& error) {
    if (!musicConfig)
        error("musicConfig", "expected a MusicConfig");
    if (!sfxConfig)
        error("sfxConfig", "expected a SfxConfig");
}

}  // namespace Scripts::Audio
