// The font loader on bytes as the game reads them from a file, then what drawing text makes of it:
// measuring, wrapping and laying out (which bakes every glyph into the atlas) Latin, Cyrillic and
// symbols at a few sizes. Seeded from the whole shipped font, so the runs reach past the table check
// into the glyphs and the character map.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphQuad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    Engine::Font font;
    if (!font.LoadBytes(std::vector<unsigned char>(data, data + size), "fuzz.ttf"))
        return 0;
    static const char* const kTexts[] = {"Tile Tube 0123 äß", "Уровень пройден!", "¡Nivel superado! ◀ ▶ ✓",
                                         "AV To Wa fi ffl"};
    std::vector<Engine::GlyphQuad> quads;
    for (const char* text : kTexts) {
        font.Measure(text, 32.0f, 200.0f);
        for (const float size : {12.0f, 48.0f, 200.0f})
            font.Layout(text, size, Engine::ScreenRect{0, 0, 540, 960}, Engine::TextAlignH::Center,
                        Engine::TextAlignV::Middle, true, quads);
    }
    return 0;
}
