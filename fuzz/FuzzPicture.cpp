// The picture decoder on bytes as the game reads them from a file.
#include <cstddef>
#include <cstdint>

#include "platform/render/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Bitmap bitmap;
    Engine::Bitmap::Decode(data, size, bitmap);
    return 0;
}
