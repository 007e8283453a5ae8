#pragma once

#include <memory>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"

namespace Scripts::Audio {

// A sound of a config, loaded once: its clip (null when the file is missing or unreadable, which is
// logged) and its asset name (the file's stem), which the trace shows.
struct SoundClip {
    std::shared_ptr<const Engine::AudioClip> clip;
    std::string name;

    // Loads the sound named by ref (relative to the data folder, or as given when no data is loaded).
    static SoundClip Load(const Engine::SoundRef& ref);
};

}  // namespace Scripts::Audio
