/*
 * Declares the effects service: the public play methods each pass their own stored clip to one
 * private PlayOneShot, so a change there reaches them all. The switch state, its change event and
 * the single source handle sit beside the clips.
 */
#pragma once

#include "feedback/audio/AudioSourceComponent.h"
#include "feedback/audio/SfxConfig.h"
#include "feedback/audio/SoundClip.h"
#include "frame/stages/IStagesService.h"
#include "platform/core/Handle.h"
#include "shared/audio/ISfxService.h"

namespace Scripts::Audio {

class SfxService final : public ISfxService {
public:
    // Hands out a view, so listeners can subscribe but only the service raises the event.
    Engine::EventView<> OnSfxEnabledChanged() override { return _onSfxEnabledChanged; }
    bool IsSfxEnabled() const override { return _isSfxEnabled; }
    void ToggleSfxEnabled() override;
    void PlayUiTapPositive() override { PlayOneShot(_tapPositive); }
    void PlayUiTapNegative() override { PlayOneShot(_tapNegative); }
    void PlayUiTapPurchase() override { PlayOneShot(_tapPurchase); }
    void PlayTileCollected() override { PlayOneShot(_tileCollected); }
    void PlayGroupCleared() override { PlayOneShot(_groupCleared); }
    void PlayRingPassed() override { PlayOneShot(_ringPassed); }
    void PlayBallCrashed() override { PlayOneShot(_ballCrashed); }

    // Class-level: an effect was played (its asset name); the effect source was muted or unmuted.
    static Engine::Event<const std::string&>& Played();
    static Engine::Event<bool>& MuteChanged();

    void Construct(SfxConfig& config, Stages::IStagesService& stagesService);

    void OnStageFinished(int stageId, bool success);

private:
    // The clip inside sound may be null while its name is set, since SoundClip::Load keeps the
    // name when loading fails.
    void PlayOneShot(const SoundClip& sound);
    void RefreshAudioSource();

    Engine::Event<> _onSfxEnabledChanged;
    Stages::IStagesService* _stagesService = nullptr;
    SfxConfig* _config = nullptr;
    // A handle, not an owning pointer: the component belongs to its scene object.
    Engine::Handle<AudioSourceComponent> _source;
    SoundClip _tapPositive;
    SoundClip _tapNegative;
    SoundClip _tapPurchase;
    // The two stage result sounds have no play method in the public list, unlike the taps and
    // puzzle sounds.
    SoundClip _stageSuccess;
    SoundClip _stageFailure;
    SoundClip _tileCollected;
    SoundClip _groupCleared;
    SoundClip _ringPassed;
    SoundClip _ballCrashed;
    bool _isSfxEnabled = true;
    Engine::Connections _connections;
};

}  // namespace Scripts::Audio
