#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

// Decodes an Ogg Vorbis stream held in memory (mono or stereo). Throws std::runtime_error whose text
// begins with the path.
AudioClip DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                    std::string clipName);

}  // namespace Engine
