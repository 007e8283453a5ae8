#pragma once

#include "platform/core/Event.h"

namespace Scripts::Audio {

// The looping theme: menu theme outside stages, gameplay theme during one; a persistent on/off switch.
class IMusicService {
public:
    virtual ~IMusicService() = default;
    // Raised after every toggle of the switch.
    virtual Engine::EventView<> OnMusicEnabledChanged() = 0;
    virtual bool IsMusicEnabled() const = 0;
    // Flips the switch, stores it and mutes or unmutes the playing theme.
    virtual void ToggleMusicEnabled() = 0;
    // Whether the theme is held where it was (play is paused).
    virtual bool IsMusicPaused() const = 0;
};

}  // namespace Scripts::Audio
