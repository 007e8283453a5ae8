#pragma once

#include "feedback/audio/AudioSourceComponent.h"
#include "feedback/audio/IMusicService.h"
#include "feedback/audio/MusicConfig.h"
#include "feedback/audio/SoundClip.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/IStagesService.h"
#include "platform/core/Handle.h"

namespace Scripts::Audio {

class MusicService final : public IMusicService {
public:
    Engine::EventView<> OnMusicEnabledChanged() override { return _onMusicEnabledChanged; }
    bool IsMusicEnabled() const override { return _isMusicEnabled; }
    void ToggleMusicEnabled() override;
    bool IsMusicPaused() const override { return _musicPaused; }

    // Class-level: the music clip was set (its asset name); the music source was muted or unmuted.
    static Engine::Event<const std::string&>& ClipSet();
    static Engine::Event<bool>& MuteChanged();
    // Class-level: the theme was held where it was (true) or goes on (false).
    static Engine::Event<bool>& PausedChanged();

    // The theme is held while the pause service says play is paused.
    void Construct(MusicConfig& musicConfig, Stages::IStagesService& stagesService,
                   Pause::IPauseService& pauseService);

    void PlayGameplayMusic(int stageId);
    void PlayMainMenuMusic(int stageId, bool isSuccess);

private:
    void SetTheme(const SoundClip& theme);
    void RefreshAudioSource();
    void SetMusicPaused(bool paused);

    Engine::Event<> _onMusicEnabledChanged;
    MusicConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Handle<AudioSourceComponent> _source;
    SoundClip _themeMainMenu;
    SoundClip _themeGameplay;
    bool _isMusicEnabled = true;
    bool _musicPaused = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::Audio
