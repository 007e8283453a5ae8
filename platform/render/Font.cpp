#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/ui/Utf8.h"

namespace Engine {
namespace {

std::uint32_t ReadBig32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// A single TrueType font whose table directory lies inside the file, every table lies inside the
// file, and the tables the decoder reads are present.
bool HasWholeTables(const std::vector<unsigned char>& b) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kRecord = 16;
    if (b.size() < kHeader)
        return false;
    const std::uint32_t version = ReadBig32(b, 0);
    if (version != 0x00010000u && version != 0x74727565u)  // 1.0 or 'true'
        return false;
    const std::size_t tables = (std::size_t{b[4]} << 8) | b[5];
    if (tables == 0 || kHeader + tables * kRecord > b.size())
        return false;
    int required = 0;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t at = kHeader + i * kRecord;
        const std::uint32_t tag = ReadBig32(b, at);
        const std::uint64_t offset = ReadBig32(b, at + 8);
        const std::uint64_t length = ReadBig32(b, at + 12);
        if (offset + length > b.size())
            return false;
        for (const char* name : {"cmap", "head", "hhea", "hmtx", "loca", "glyf"}) {
            const std::uint32_t want = (std::uint32_t(name[0]) << 24) | (std::uint32_t(name[1]) << 16) |
                                       (std::uint32_t(name[2]) << 8) | std::uint32_t(name[3]);
            if (tag == want)
                ++required;
        }
    }
    return required >= 6;
}

// Width of the glyph atlas in pixels.
constexpr int kAtlasWidth = 2048;
// Rows the atlas starts with: the menu's text fits. It doubles when full, up to kAtlasMaxHeight.
constexpr int kAtlasFirstHeight = 256;
// Most rows the atlas grows to (2048 x 2048: room for a few sizes of Latin and Cyrillic text);
// full at this height, it is cleared and baked anew.
constexpr int kAtlasMaxHeight = 2048;
// Empty pixels kept around each baked glyph so linear filtering does not bleed neighbours in.
constexpr int kGlyphPadding = 1;
// Sizes above this many pixels are baked at this size and scaled up: keeps big titles from
// filling the atlas.
constexpr int kMaxBakeSize = 128;
// Above this size, bake sizes are rounded to a multiple of kBakeStep pixels so nearby sizes share
// glyphs; below it every integer size is baked exactly for crisp small text.
constexpr int kExactBakeLimit = 32;
constexpr int kBakeStep = 4;

// The code point at text[i], moving i past it: the game's one UTF-8 decoder.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    return static_cast<std::uint32_t>(Utf8::Decode(text, i));
}

int BakeSizeFor(float pixelSize) {
    int size = static_cast<int>(std::lround(pixelSize));
    if (size > kExactBakeLimit)
        size = (size + kBakeStep / 2) / kBakeStep * kBakeStep;
    return std::clamp(size, 1, kMaxBakeSize);
}

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

struct BakedGlyph {
    // Bitmap box relative to the pen at the baseline, in bake pixels, y down (as stb gives it).
    int x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

}  // namespace

struct Font::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool loaded = false;
    int ascent = 0, descent = 0, lineGap = 0;  // font units

    mutable std::unordered_map<std::uint32_t, int> glyphIndex;  // code point -> glyph
    mutable std::unordered_map<int, int> advance;               // glyph -> advance in font units
    mutable std::vector<Line> lines;                            // scratch of the last line break

    // Made on the first glyph baked or the first look at the pixels: a font that only measures
    // (headless play, the data check) never holds it. kAtlasWidth x atlasHeight bytes.
    mutable std::vector<unsigned char> atlas;
    int atlasHeight = kAtlasFirstHeight;
    std::unordered_map<std::uint64_t, BakedGlyph> baked;  // (code point, bake size) -> glyph
    int shelfX = kGlyphPadding, shelfY = kGlyphPadding, shelfHeight = 0;
    std::uint32_t revision = 1;
    std::uint32_t generation = 1;

    float Scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info, pixelSize); }

    int Glyph(std::uint32_t cp) const {
        auto it = glyphIndex.find(cp);
        if (it != glyphIndex.end())
            return it->second;
        const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        glyphIndex.emplace(cp, g);
        return g;
    }

    int Advance(int glyph) const {
        auto it = advance.find(glyph);
        if (it != advance.end())
            return it->second;
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &adv, &lsb);
        advance.emplace(glyph, adv);
        return adv;
    }

    // Width of text[begin, end) on one line, in pixels at scale.
    float RangeWidth(std::string_view text, std::size_t begin, std::size_t end, float scale) const {
        float x = 0.0f;
        int prev = -1;
        for (std::size_t i = begin; i < end;) {
            const std::uint32_t cp = DecodeUtf8(text, i);
            if (cp == '\r')
                continue;
            const int g = Glyph(cp);
            if (prev >= 0)
                x += static_cast<float>(stbtt_GetGlyphKernAdvance(&info, prev, g)) * scale;
            x += static_cast<float>(Advance(g)) * scale;
            prev = g;
        }
        return x;
    }

    // Splits text into lines; wrapWidth <= 0 breaks only at '\n'.
    void BreakLines(std::string_view text, float pixelSize, float wrapWidth) const {
        lines.clear();
        const float scale = Scale(pixelSize);
        const bool wrap = wrapWidth > 0.0f;
        std::size_t lineBegin = 0;
        float x = 0.0f;
        int prev = -1;
        std::size_t lastSpace = std::string_view::npos;
        float widthAtSpace = 0.0f;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t cpBegin = i;
            const std::uint32_t cp = DecodeUtf8(text, i);
            if (cp == '\n') {
                lines.push_back({lineBegin, cpBegin, x});
                lineBegin = i;
                x = 0.0f;
                prev = -1;
                lastSpace = std::string_view::npos;
                continue;
            }
            if (cp == '\r')
                continue;
            const int g = Glyph(cp);
            auto advanceOf = [&]() {
                float adv = static_cast<float>(Advance(g)) * scale;
                if (prev >= 0)
                    adv += static_cast<float>(stbtt_GetGlyphKernAdvance(&info, prev, g)) * scale;
                return adv;
            };
            float adv = advanceOf();
            if (wrap && cp != ' ' && cpBegin > lineBegin && x + adv > wrapWidth) {
                if (lastSpace != std::string_view::npos) {
                    // Break at the last space; the space itself is dropped.
                    lines.push_back({lineBegin, lastSpace, widthAtSpace});
                    lineBegin = lastSpace + 1;
                    x = RangeWidth(text, lineBegin, cpBegin, scale);
                    prev = -1;
                    if (lineBegin < cpBegin) {
                        // Kerning continues from the last glyph before this one.
                        std::size_t j = lineBegin;
                        std::uint32_t last = 0;
                        while (j < cpBegin)
                            last = DecodeUtf8(text, j);
                        prev = Glyph(last);
                    }
                    lastSpace = std::string_view::npos;
                    adv = advanceOf();
                }
                if (cpBegin > lineBegin && x + adv > wrapWidth) {
                    // A word longer than the width: break inside it.
                    lines.push_back({lineBegin, cpBegin, x});
                    lineBegin = cpBegin;
                    x = 0.0f;
                    prev = -1;
                    adv = advanceOf();
                }
            }
            if (cp == ' ') {
                lastSpace = cpBegin;
                widthAtSpace = x;
            }
            x += adv;
            prev = g;
        }
        lines.push_back({lineBegin, text.size(), x});
    }

    unsigned char* AtlasData() const {
        if (atlas.empty())
            atlas.assign(static_cast<std::size_t>(kAtlasWidth) * atlasHeight, 0);
        return atlas.data();
    }

    // Doubles the atlas's rows, keeping every glyph where it is; their v coordinates halve, so
    // quads laid out before are stale.
    void GrowAtlas() {
        AtlasData();
        atlasHeight *= 2;
        atlas.resize(static_cast<std::size_t>(kAtlasWidth) * atlasHeight, 0);
        for (auto& [key, glyph] : baked) {
            glyph.v0 *= 0.5f;
            glyph.v1 *= 0.5f;
        }
        ++revision;
        ++generation;
    }

    void ResetAtlas() {
        std::fill(atlas.begin(), atlas.end(), 0);
        baked.clear();
        shelfX = kGlyphPadding;
        shelfY = kGlyphPadding;
        shelfHeight = 0;
        ++revision;
        ++generation;
    }

    const BakedGlyph& Bake(std::uint32_t cp, int glyph, int bakeSize) {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(cp) << 8) | static_cast<std::uint64_t>(bakeSize);
        auto it = baked.find(key);
        if (it != baked.end())
            return it->second;
        const float scale = Scale(static_cast<float>(bakeSize));
        BakedGlyph b{};
        stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &b.x0, &b.y0, &b.x1, &b.y1);
        const int w = b.x1 - b.x0;
        const int h = b.y1 - b.y0;
        if (w > 0 && h > 0) {
            if (shelfX + w + kGlyphPadding > kAtlasWidth) {
                shelfX = kGlyphPadding;
                shelfY += shelfHeight + kGlyphPadding;
                shelfHeight = 0;
            }
            while (shelfY + h + kGlyphPadding > atlasHeight && atlasHeight < kAtlasMaxHeight)
                GrowAtlas();
            if (shelfY + h + kGlyphPadding > atlasHeight) {
                ResetAtlas();
                return Bake(cp, glyph, bakeSize);
            }
            stbtt_MakeGlyphBitmap(&info,
                                  AtlasData() + static_cast<std::size_t>(shelfY) * kAtlasWidth + shelfX, w, h,
                                  kAtlasWidth, scale, scale, glyph);
            const float uScale = 1.0f / static_cast<float>(kAtlasWidth);
            const float vScale = 1.0f / static_cast<float>(atlasHeight);
            b.u0 = static_cast<float>(shelfX) * uScale;
            b.v0 = static_cast<float>(shelfY) * vScale;
            b.u1 = static_cast<float>(shelfX + w) * uScale;
            b.v1 = static_cast<float>(shelfY + h) * vScale;
            shelfX += w + kGlyphPadding;
            shelfHeight = std::max(shelfHeight, h);
            ++revision;
        }
        return baked.emplace(key, b).first->second;
    }
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

namespace {
// The data folder the default font comes from: the game's --data folder once it is set.
std::string& FontFolder() {
    static std::string folder = TILETUBE_DATA_DIR;
    return folder;
}
}  // namespace

void Font::SetDataFolder(const std::string& folder) {
    FontFolder() = folder;
}

Font& Font::Default() {
    static Font font;
    if (!font.IsLoaded()) {
        const std::string shipped = FontFolder() + "/fonts/DejaVuSans.ttf";
        if (!font.LoadFile(shipped))
            font.LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }
    return font;
}

bool Font::LoadFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, bytes)) {
        Engine::Log::Warning("Font: cannot open " + path);
        return false;
    }
    return LoadBytes(std::move(bytes), path);
}

bool Font::LoadBytes(std::vector<unsigned char> bytes, const std::string& label) {
    // The decoder trusts the file's table offsets, so they are checked against its size first.
    if (!HasWholeTables(bytes)) {
        Engine::Log::Warning("Font: " + label + " is not a whole TrueType font");
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    const int offset = stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
    if (offset != 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) {
        Engine::Log::Warning("Font: " + label + " is not a TrueType font");
        return false;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    impl->loaded = true;
    // Keep the atlas counters moving forward so a renderer that uploaded the old atlas notices.
    impl->revision = _impl->revision + 1;
    impl->generation = _impl->generation + 1;
    _impl = std::move(impl);
    return true;
}

bool Font::IsLoaded() const {
    return _impl->loaded;
}

float Font::LineHeight(float pixelSize) const {
    if (!_impl->loaded)
        return 0.0f;
    return static_cast<float>(_impl->ascent - _impl->descent + _impl->lineGap) * _impl->Scale(pixelSize);
}

float Font::Ascent(float pixelSize) const {
    if (!_impl->loaded)
        return 0.0f;
    return static_cast<float>(_impl->ascent) * _impl->Scale(pixelSize);
}

bool Font::HasGlyph(std::uint32_t codepoint) const {
    return _impl->loaded && _impl->Glyph(codepoint) != 0;
}

Vector2 Font::Measure(std::string_view text, float pixelSize, float wrapWidth) const {
    if (!_impl->loaded || text.empty())
        return {0.0f, 0.0f};
    _impl->BreakLines(text, pixelSize, wrapWidth);
    float width = 0.0f;
    for (const Line& line : _impl->lines)
        width = std::max(width, line.width);
    return {width, static_cast<float>(_impl->lines.size()) * LineHeight(pixelSize)};
}

int Font::CountLines(std::string_view text, float pixelSize, float wrapWidth) const {
    if (!_impl->loaded || text.empty())
        return 0;
    _impl->BreakLines(text, pixelSize, wrapWidth);
    return static_cast<int>(_impl->lines.size());
}

void Font::Layout(std::string_view text, float pixelSize, const ScreenRect& box, TextAlignH alignH,
                  TextAlignV alignV, bool wrap, std::vector<GlyphQuad>& out) {
    if (!_impl->loaded || text.empty() || pixelSize <= 0.0f)
        return;
    Impl& im = *_impl;
    im.BreakLines(text, pixelSize, wrap ? std::max(box.width, 1.0f) : 0.0f);
    const float scale = im.Scale(pixelSize);
    const float lineHeight = LineHeight(pixelSize);
    const float blockHeight = static_cast<float>(im.lines.size()) * lineHeight;
    float top = box.y + box.height;
    if (alignV == TextAlignV::Middle)
        top = box.y + (box.height + blockHeight) * 0.5f;
    if (alignV == TextAlignV::Bottom)
        top = box.y + blockHeight;

    const int bakeSize = BakeSizeFor(pixelSize);
    const float ratio = pixelSize / static_cast<float>(bakeSize);
    // At the baked size glyphs map pixel for pixel: snapping the pen keeps them crisp.
    const bool snap = std::abs(ratio - 1.0f) < 1e-3f;

    // Copy the lines: baking below does not touch them, but Measure calls from elsewhere would.
    for (std::size_t li = 0; li < im.lines.size(); ++li) {
        const Line line = im.lines[li];
        float penX = box.x;
        if (alignH == TextAlignH::Center)
            penX = box.x + (box.width - line.width) * 0.5f;
        if (alignH == TextAlignH::Right)
            penX = box.x + box.width - line.width;
        float baseline = top - Ascent(pixelSize) - static_cast<float>(li) * lineHeight;
        if (snap)
            baseline = std::round(baseline);
        int prev = -1;
        for (std::size_t i = line.begin; i < line.end;) {
            const std::uint32_t cp = DecodeUtf8(text, i);
            if (cp == '\r')
                continue;
            const int g = im.Glyph(cp);
            if (prev >= 0)
                penX += static_cast<float>(stbtt_GetGlyphKernAdvance(&im.info, prev, g)) * scale;
            const BakedGlyph& b = im.Bake(cp, g, bakeSize);
            if (b.x1 > b.x0 && b.y1 > b.y0) {
                const float x = snap ? std::round(penX) : penX;
                out.push_back({x + static_cast<float>(b.x0) * ratio,
                               baseline - static_cast<float>(b.y1) * ratio,
                               x + static_cast<float>(b.x1) * ratio,
                               baseline - static_cast<float>(b.y0) * ratio, b.u0, b.v1, b.u1, b.v0});
            }
            penX += static_cast<float>(im.Advance(g)) * scale;
            prev = g;
        }
    }
}

int Font::AtlasWidth() const {
    return kAtlasWidth;
}
int Font::AtlasHeight() const {
    return _impl->atlasHeight;
}
const unsigned char* Font::AtlasPixels() const {
    return _impl->AtlasData();
}
std::uint32_t Font::AtlasRevision() const {
    return _impl->revision;
}
std::uint32_t Font::AtlasGeneration() const {
    return _impl->generation;
}

}  // namespace Engine
