/*
 * Ties the shared switch behaviour to the music service's state, toggle and change event.
 */
#pragma once

#include "feedback/audio/AudioSwitchToggle.h"
#include "feedback/audio/IMusicService.h"

namespace Scripts::Audio {

// The music switch of the settings window.
class MusicEnabledToggle final : public AudioSwitchToggle {
public:
    // The service must be stored before Connect, which reads the state and subscribes through it.
    void Construct(IMusicService& musicService) {
        _musicService = &musicService;
        Connect();
    }

protected:
    bool IsOn() const override { return _musicService && _musicService->IsMusicEnabled(); }
    // Needs no null check: the click is hooked up only after Construct has set the service.
    void Flip() override { _musicService->ToggleMusicEnabled(); }
    Engine::EventView<> Changed() override {
        return _musicService ? _musicService->OnMusicEnabledChanged() : Engine::EventView<>{};
    }

private:
    IMusicService* _musicService = nullptr;
};

}  // namespace Scripts::Audio
