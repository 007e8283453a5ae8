// The font loader on bytes as the game reads them from a file, then the calls text drawing makes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    Engine::Font font;
    if (font.LoadBytes(std::vector<unsigned char>(data, data + size), "fuzz.ttf"))
        font.Measure("Tile Tube 0123 äß", 32.0f, 0.0f);
    return 0;
}
