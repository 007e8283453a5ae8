/*
 * Loads the configured effects once and plays them as one-shots on a single source, so they can
 * overlap. Callers ask for taps and play sounds by method, while the stage result is played from
 * the stage event. The on/off switch mutes the shared source, which also silences effects already
 * sounding.
 */
#include "feedback/audio/SfxService.h"

#include "feedback/audio/AudioPrefsStrings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"

namespace Scripts::Audio {

using Engine::PlayerPrefs;

// Shared by the whole class, so a listener needs no service instance to follow the effects.
Engine::Event<const std::string&>& SfxService::Played() {
    static Engine::Event<const std::string&> event;
    return event;
}

Engine::Event<bool>& SfxService::MuteChanged() {
    static Engine::Event<bool> event;
    return event;
}

void SfxService::Construct(SfxConfig& config, Stages::IStagesService& stagesService) {
    _config = &config;
    _stagesService = &stagesService;
    // Loading up front keeps file access out of the moment a sound is played; a file that fails is
    // logged and leaves a null clip.
    _tapPositive = SoundClip::Load(_config->tapPositive);
    _tapNegative = SoundClip::Load(_config->tapNegative);
    _tapPurchase = SoundClip::Load(_config->tapPurchase);
    _stageSuccess = SoundClip::Load(_config->stageSuccess);
    _stageFailure = SoundClip::Load(_config->stageFailure);
    _tileCollected = SoundClip::Load(_config->tileCollected);
    _groupCleared = SoundClip::Load(_config->groupCleared);
    _ringPassed = SoundClip::Load(_config->ringPassed);
    _ballCrashed = SoundClip::Load(_config->ballCrashed);

    Engine::GameObject* object = Engine::World::Current()->CreateObject("AudioSfxSource");
    _source = object->AddComponent<AudioSourceComponent>();
    _isSfxEnabled = PlayerPrefs::GetInt(AudioPrefsStrings::SFX_ENABLED, 1) == 1;
    // Applies the stored switch before the stage subscription can bring in a first sound.
    RefreshAudioSource();
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int stageId, bool success) { OnStageFinished(stageId, success); });
}

void SfxService::OnStageFinished(int, bool success) {
    PlayOneShot(success ? _stageSuccess : _stageFailure);
}

void SfxService::PlayOneShot(const SoundClip& sound) {
    // A config that names no sound for an occasion stays silent there.
    if (!_source || sound.name.empty())
        return;
    // Plays while effects are off too, on the muted source.
    _source->PlayOneShot(sound.clip);
    // Raised by name even if the clip failed to load: a reference to "sounds/tap.wav" still
    // reports "tap".
    Played().Raise(sound.name);
}

void SfxService::ToggleSfxEnabled() {
    _isSfxEnabled = !_isSfxEnabled;
    PlayerPrefs::SetInt(AudioPrefsStrings::SFX_ENABLED, _isSfxEnabled ? 1 : 0);
    RefreshAudioSource();
    _onSfxEnabledChanged.Raise();
}

void SfxService::RefreshAudioSource() {
    if (!_source)
        return;
    const bool muted = !_isSfxEnabled;
    // The source's own mute is the record of what was last applied, so calling this again without
    // a change raises nothing.
    if (_source->Mute() == muted)
        return;
    _source->SetMute(muted);
    MuteChanged().Raise(muted);
}

}  // namespace Scripts::Audio
