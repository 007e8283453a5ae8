#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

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

// The tables the decoder walks, checked against what it trusts in them: every offset, count and
// search field it follows stays inside its table, and composite glyphs do not refer back to
// themselves. Empty when the font is sound, else what is wrong (named by table).
class TableCheck final {
public:
    explicit TableCheck(const std::vector<unsigned char>& b) : _b(b) {}

    std::string Problem() {
        const std::size_t count = U16(4);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = 12 + i * 16;
            Table t{ReadBig32(_b, at + 8), ReadBig32(_b, at + 12)};
            const std::uint32_t tag = ReadBig32(_b, at);
            const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
            // The decoder takes the first table of a name; a second one of the same name is not read.
            _tables.emplace(name, t);
        }
        const Table* head = Find("head");
        const Table* maxp = Find("maxp");
        const Table* hhea = Find("hhea");
        const Table* hmtx = Find("hmtx");
        const Table* loca = Find("loca");
        const Table* glyf = Find("glyf");
        const Table* cmap = Find("cmap");
        if (!head || head->length < 54)
            return "head: too short";
        // Every size is scaled by the em: one of a few units or none at all would blow glyphs up.
        if (const std::size_t em = U16(head->offset + 18); em < 16 || em > 16384)
            return "head: units per em outside 16 to 16384";
        if (!maxp || maxp->length < 6)
            return "maxp: too short";
        if (!hhea || hhea->length < 36)
            return "hhea: too short";
        if (!hmtx || !loca || !glyf || !cmap)
            return "a table the game reads is missing";
        _glyphs = U16(maxp->offset + 4);
        const std::size_t metrics = U16(hhea->offset + 34);
        if (_glyphs == 0)
            return "maxp: no glyphs";
        if (metrics == 0 || metrics > _glyphs || metrics * 4 + (_glyphs - metrics) * 2 > hmtx->length)
            return "hmtx: shorter than its glyph count";
        const int locaFormat = static_cast<int>(U16(head->offset + 50));
        if (locaFormat != 0 && locaFormat != 1)
            return "head: unknown glyph index format";
        const std::size_t entry = locaFormat == 0 ? 2 : 4;
        if ((_glyphs + 1) * entry > loca->length)
            return "loca: shorter than its glyph count";
        _glyf = *glyf;
        _starts.resize(_glyphs + 1);
        for (std::size_t g = 0; g <= _glyphs; ++g) {
            const std::size_t at = loca->offset + g * entry;
            _starts[g] = locaFormat == 0 ? U16(at) * 2 : ReadBig32(_b, at);
            if (_starts[g] > glyf->length || (g > 0 && _starts[g] < _starts[g - 1]))
                return "loca: glyph " + std::to_string(g) + " lies outside glyf";
        }
        std::vector<unsigned char> state(_glyphs, 0);  // 0 unseen, 1 being walked, 2 sound
        for (std::size_t g = 0; g < _glyphs; ++g) {
            const std::string glyph = CheckGlyph(g, state, 0);
            if (!glyph.empty())
                return "glyf: glyph " + std::to_string(g) + " " + glyph;
        }
        if (const std::string map = CheckCmap(*cmap); !map.empty())
            return "cmap: " + map;
        if (const Table* kern = Find("kern"); kern && kern->length >= 4 && U16(kern->offset + 2) >= 1) {
            if (kern->length < 18)
                return "kern: too short";
            if (18 + U16(kern->offset + 10) * 6 > kern->length)
                return "kern: more pairs than the table holds";
        }
        return {};
    }

private:
    struct Table {
        std::size_t offset;
        std::size_t length;
    };

    std::size_t U16(std::size_t at) const {
        return at + 2 <= _b.size() ? (std::size_t{_b[at]} << 8) | _b[at + 1] : 0;
    }
    const Table* Find(const std::string& name) const {
        const auto it = _tables.find(name);
        return it == _tables.end() ? nullptr : &it->second;
    }

    std::string CheckGlyph(std::size_t g, std::vector<unsigned char>& state, int depth) {
        if (state[g] == 2)
            return {};
        if (state[g] == 1 || depth > 16)
            return "is built from itself";
        state[g] = 1;
        const std::size_t begin = _glyf.offset + _starts[g];
        const std::size_t length = _starts[g + 1] - _starts[g];
        const std::size_t end = begin + length;
        if (length != 0) {
            if (length < 10)
                return "is shorter than its header";
            const auto contours = static_cast<std::int16_t>(U16(begin));
            if (contours >= 0) {
                std::size_t at = begin + 10;
                if (at + std::size_t(contours) * 2 + 2 > end)
                    return "has more contours than bytes";
                std::size_t points = 0;
                for (int c = 0; c < contours; ++c) {
                    const std::size_t last = U16(at) + 1;
                    if (last < points)
                        return "has contours that go back";
                    points = last;
                    at += 2;
                }
                at += 2 + U16(at);  // instructions
                std::size_t xBytes = 0, yBytes = 0;
                for (std::size_t p = 0; p < points;) {
                    if (at >= end)
                        return "has fewer flags than points";
                    const unsigned char flag = _b[at++];
                    std::size_t repeat = 1;
                    if (flag & 8) {
                        if (at >= end)
                            return "has fewer flags than points";
                        repeat += _b[at++];
                    }
                    repeat = std::min(repeat, points - p);
                    xBytes += repeat * ((flag & 2) ? 1 : ((flag & 16) ? 0 : 2));
                    yBytes += repeat * ((flag & 4) ? 1 : ((flag & 32) ? 0 : 2));
                    p += repeat;
                }
                if (at + xBytes + yBytes > end)
                    return "has fewer coordinates than points";
            } else {
                std::size_t at = begin + 10;
                bool more = true;
                while (more) {
                    if (at + 4 > end)
                        return "has a part cut short";
                    const std::size_t flags = U16(at);
                    const std::size_t part = U16(at + 2);
                    at += 4 + ((flags & 1) ? 4 : 2);
                    at += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
                    if (at > end)
                        return "has a part cut short";
                    if (part >= _glyphs || part > 0x7fff)
                        return "is built from a glyph the font does not have";
                    // Parts placed by matching points are not drawn by the decoder.
                    if ((flags & 2) == 0)
                        return "places a part by matching points";
                    if (std::string inner = CheckGlyph(part, state, depth + 1); !inner.empty())
                        return inner;
                    more = (flags & 32) != 0;
                }
            }
        }
        state[g] = 2;
        return {};
    }

    // Every Unicode subtable the decoder may pick, with the search fields its lookup follows.
    std::string CheckCmap(const Table& cmap) const {
        if (cmap.length < 4)
            return "too short";
        const std::size_t records = U16(cmap.offset + 2);
        if (4 + records * 8 > cmap.length)
            return "more encodings than the table holds";
        for (std::size_t r = 0; r < records; ++r) {
            const std::size_t record = cmap.offset + 4 + r * 8;
            const std::size_t platform = U16(record), encoding = U16(record + 2);
            const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (!unicode)
                continue;
            const std::size_t sub = ReadBig32(_b, record + 4);
            if (sub + 4 > cmap.length)
                return "an encoding lies outside the table";
            const std::size_t at = cmap.offset + sub;
            const std::size_t room = cmap.length - sub;
            const std::size_t format = U16(at);
            if (format == 0) {
                if (room < 262 || U16(at + 2) > room)
                    return "format 0 is cut short";
            } else if (format == 4) {
                if (room < 14)
                    return "format 4 is cut short";
                const std::size_t segX2 = U16(at + 6);
                const std::size_t segments = segX2 / 2;
                if (segments == 0 || segX2 % 2 != 0 || 16 + segments * 8 > room)
                    return "format 4 has more segments than bytes";
                std::size_t power = 1;
                while (power * 2 <= segments)
                    power *= 2;
                std::size_t selector = 0;
                while ((std::size_t{1} << selector) < power)
                    ++selector;
                if (U16(at + 8) != power * 2 || U16(at + 10) != selector || U16(at + 12) != segX2 - power * 2)
                    return "format 4 search fields do not match its segments";
                const std::size_t ends = at + 14, starts = ends + segX2 + 2,
                                  rangeOffsets = starts + segX2 * 2;
                for (std::size_t k = 0; k < segments; ++k) {
                    const std::size_t first = U16(starts + k * 2), last = U16(ends + k * 2);
                    const std::size_t offset = U16(rangeOffsets + k * 2);
                    if (first > last)
                        return "format 4 has a segment that ends before it starts";
                    if (offset != 0 && rangeOffsets + k * 2 + offset + (last - first) * 2 + 2 > at + room)
                        return "format 4 maps outside the table";
                }
            } else if (format == 6) {
                if (room < 10 || 10 + U16(at + 8) * 2 > room)
                    return "format 6 is cut short";
            } else if (format == 12 || format == 13) {
                if (room < 16 || 16 + std::uint64_t{ReadBig32(_b, at + 12)} * 12 > room)
                    return "format " + std::to_string(format) + " has more groups than bytes";
            } else {
                return "format " + std::to_string(format) + " is not one the game reads";
            }
        }
        return {};
    }

    const std::vector<unsigned char>& _b;
    std::unordered_map<std::string, Table> _tables;
    std::size_t _glyphs = 0;
    Table _glyf{0, 0};
    std::vector<std::size_t> _starts;
};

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
// The widest or tallest glyph baked, in ems of its size.
constexpr int kMaxGlyphEms = 8;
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
        // A glyph many times the size of its em is a broken outline: it is drawn as nothing rather
        // than filling (or overflowing) the atlas.
        const int largest = std::min(kAtlasWidth - 2 * kGlyphPadding, bakeSize * kMaxGlyphEms);
        if (w > largest || h > largest) {
            b = BakedGlyph{};
            return baked.emplace(key, b).first->second;
        }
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
        const std::string shipped = FontFolder() + "/" + kShippedFile;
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
    if (const std::string problem = TableCheck(bytes).Problem(); !problem.empty()) {
        Engine::Log::Warning("Font: " + label + " has a broken table (" + problem + ")");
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
