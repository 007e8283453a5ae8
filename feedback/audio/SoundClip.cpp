#include "feedback/audio/SoundClip.h"

#include <exception>
#include <filesystem>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"

namespace Scripts::Audio {

SoundClip SoundClip::Load(const Engine::SoundRef& ref) {
    SoundClip sound;
    if (ref.empty())
        return sound;
    sound.name = std::filesystem::path(ref.path).stem().string();
    const Engine::AssetDatabase* db = Engine::AssetDatabase::Current();
    // Data names sounds relative to the data folder; an absolute path (tools, tests) stands as it is.
    const bool absolute = std::filesystem::path(ref.path).is_absolute();
    const std::string path = db && !absolute ? db->PathOf(ref.path) : ref.path;
    try {
        sound.clip = Engine::AudioClip::Load(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Could not load the sound ") + ref.path + ": " + e.what());
    }
    return sound;
}

}  // namespace Scripts::Audio
