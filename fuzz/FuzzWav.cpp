// The sound decoders on bytes as the game reads them from a file.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/OggReader.h"
#include "platform/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        Engine::DecodeWav(bytes, "fuzz.wav", "fuzz");
    } catch (const std::runtime_error&) {
    }
    try {
        Engine::DecodeOgg(bytes, "fuzz.ogg", "fuzz");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
