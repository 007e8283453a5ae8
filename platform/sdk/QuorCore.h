#pragma once

#include "platform/core/Event.h"

namespace Engine::Quor {

// Start-up of the publisher's SDK and its requests to the game.
class QuorCore final {
public:
    // Sets the SDK up; call once, before any other SDK call.
    static void Setup();
    // True while the SDK wants game sound paused (an advert stands), false when it may resume.
    static inline Event<bool> PauseGameMusicEvent;
};

}  // namespace Engine::Quor
