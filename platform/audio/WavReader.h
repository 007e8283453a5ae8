#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

// Decodes a RIFF WAVE file held in memory: PCM (or extensible PCM), 8 or 16 bit, mono or stereo.
// Throws std::runtime_error whose text begins with the path.
AudioClip DecodeWav(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path,
                    std::string clipName);

}  // namespace Engine
