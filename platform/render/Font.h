#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/GlyphQuad.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/TextAlign.h"

namespace Engine {

// A TrueType font: measures and lays out UTF-8 text at any pixel size, and bakes the glyphs it
// lays out into a single-channel atlas bitmap on the CPU. Needs no GL context (headless layout
// measures with it); the renderer uploads the atlas when its revision changes.
// Sizes are em sizes in pixels; wrapping breaks at spaces, or inside a word longer than the width;
// '\n' always breaks.
class Font final {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font file every text is drawn with, relative to the data folder.
    static constexpr const char* kShippedFile = "fonts/DejaVuSans.ttf";
    // The shipped font from the data folder (or the system's DejaVu Sans); loaded on first use.
    static Font& Default();
    // Where Default() reads fonts/DejaVuSans.ttf from; set before the first text is measured.
    static void SetDataFolder(const std::string& folder);

    bool LoadFile(const std::string& path);
    // Loads a font held in memory; label names it in warnings. False (the old font kept) when the
    // bytes are not one whole TrueType font.
    bool LoadBytes(std::vector<unsigned char> bytes, const std::string& label);
    bool IsLoaded() const;

    // Distance between baselines of consecutive lines.
    float LineHeight(float pixelSize) const;
    // Height above the baseline of the tallest glyphs.
    float Ascent(float pixelSize) const;
    // Whether the font has a glyph of its own for the code point (not the missing-glyph box).
    bool HasGlyph(std::uint32_t codepoint) const;

    // Width of the widest line and height of all lines. wrapWidth <= 0: no wrapping.
    Vector2 Measure(std::string_view text, float pixelSize, float wrapWidth = 0.0f) const;
    int CountLines(std::string_view text, float pixelSize, float wrapWidth = 0.0f) const;

    // Appends one quad per visible glyph of text placed in box with the given alignment; wraps to
    // the box's width when wrap is set. Glyphs not yet in the atlas are baked into it.
    void Layout(std::string_view text, float pixelSize, const ScreenRect& box, TextAlignH alignH,
                TextAlignV alignV, bool wrap, std::vector<GlyphQuad>& out);

    // The atlas: AtlasWidth() x AtlasHeight() bytes of coverage, row 0 first. It starts with a
    // few rows and grows as glyphs are baked.
    int AtlasWidth() const;
    int AtlasHeight() const;
    const unsigned char* AtlasPixels() const;
    // Changes whenever pixels change.
    std::uint32_t AtlasRevision() const;
    // Changes when the atlas grew or filled up and was cleared: quads laid out before are stale.
    std::uint32_t AtlasGeneration() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
