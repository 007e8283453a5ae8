/*
 * Keeps one looping source alive for the whole run and swaps its clip as stages start and finish.
 * The on/off switch acts on mute and the pause service acts on pausing, so the two states stay
 * independent and neither restarts the theme. The static events report clip, mute and pause
 * changes to listeners that have no instance at hand.
 */
#include "feedback/audio/MusicService.h"

#include "feedback/audio/AudioPrefsStrings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"

namespace Scripts::Audio {

using Engine::PlayerPrefs;

// The function-local static is created on the first call and shared by all instances, so
// subscribing does not depend on the service existing yet.
Engine::Event<const std::string&>& MusicService::ClipSet() {
    static Engine::Event<const std::string&> event;
    return event;
}

Engine::Event<bool>& MusicService::MuteChanged() {
    static Engine::Event<bool> event;
    return event;
}

Engine::Event<bool>& MusicService::PausedChanged() {
    static Engine::Event<bool> event;
    return event;
}

void MusicService::Construct(MusicConfig& musicConfig, Stages::IStagesService& stagesService,
                             Pause::IPauseService& pauseService) {
    _config = &musicConfig;
    _stagesService = &stagesService;
    // Both themes are loaded up front, so a stage change only swaps clips.
    _themeMainMenu = SoundClip::Load(_config->themeMainMenu);
    _themeGameplay = SoundClip::Load(_config->themeGameplay);

    Engine::GameObject* object = Engine::World::Current()->CreateObject("AudioMusicSource");
    _source = object->AddComponent<AudioSourceComponent>();
    _source->SetLoop(true);

    _isMusicEnabled = PlayerPrefs::GetInt(AudioPrefsStrings::MUSIC_ENABLED, 1) == 1;
    SetTheme(_themeMainMenu);
    _source->Play();
    // Play has already run, so with the switch off the theme runs muted and a later toggle merely
    // unmutes it. With the switch on, the fresh source is already unmuted and MuteChanged is not
    // raised.
    RefreshAudioSource();

    _connections.Add(_stagesService->OnStageStarted(), [this](int stageId) { PlayGameplayMusic(stageId); });
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int stageId, bool isSuccess) { PlayMainMenuMusic(stageId, isSuccess); });
    _connections.Add(pauseService.OnPausedChanged(), [this](bool paused) { SetMusicPaused(paused); });
    // The event reports only later changes, so a pause already in force is picked up here.
    if (pauseService.IsPaused())
        SetMusicPaused(true);
}

void MusicService::PlayGameplayMusic(int) {
    SetTheme(_themeGameplay);
}

void MusicService::PlayMainMenuMusic(int, bool) {
    SetTheme(_themeMainMenu);
}

void MusicService::SetTheme(const SoundClip& theme) {
    if (!_source)
        return;
    // The source keeps playing through a clip change (the audio layer restarts it with the new clip).
    _source->SetClip(theme.clip);
    ClipSet().Raise(theme.name);
}

void MusicService::ToggleMusicEnabled() {
    _isMusicEnabled = !_isMusicEnabled;
    PlayerPrefs::SetInt(AudioPrefsStrings::MUSIC_ENABLED, _isMusicEnabled ? 1 : 0);
    RefreshAudioSource();
    _onMusicEnabledChanged.Raise();
}

void MusicService::RefreshAudioSource() {
    if (!_source)
        return;
    const bool muted = !_isMusicEnabled;
    if (_source->Mute() == muted)
        return;
    _source->SetMute(muted);
    MuteChanged().Raise(muted);
}

void MusicService::SetMusicPaused(bool paused) {
    if (_musicPaused == paused)
        return;
    _musicPaused = paused;
    // Without a source the flag and the event still follow the pause.
    if (AudioSourceComponent* source = _source.Get())
        source->SetPaused(paused);
    PausedChanged().Raise(paused);
}

}  // namespace Scripts::Audio
