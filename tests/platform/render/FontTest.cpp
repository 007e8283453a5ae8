/*
 * Exercises a font's measuring, line wrapping, alignment, glyph baking and decoding of malformed
 * text against a real DejaVu Sans face. Tests built on the fixture share the default font, so
 * glyphs baked by one test may still be in its atlas for the next. Tests that watch the atlas or a
 * failed load create a font of their own instead. Glyph quads link the two halves: layout yields
 * screen positions plus atlas coordinates, and the ink helper turns those coordinates back into
 * pixels to check what was baked.
 */
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/ui/ApproxTextMeasurer.h"

namespace Engine {
namespace {

// A fatal failure in SetUp keeps the test body from running, so no fixture test measures with an
// unloaded font.
class FontTest : public testing::Test {
protected:
    Font& font = Font::Default();
    void SetUp() override { ASSERT_TRUE(font.IsLoaded()); }
};

TEST_F(FontTest, LongerTextIsWiderAndSizeScalesIt) {
    const Vector2 shortText = font.Measure("Tile", 32.0f);
    const Vector2 longText = font.Measure("TileTube", 32.0f);
    EXPECT_GT(shortText.x, 0.0f);
    EXPECT_GT(longText.x, shortText.x);
    // Both texts are one line, so the height depends on the size and not on the letters.
    EXPECT_FLOAT_EQ(longText.y, shortText.y);
    const Vector2 doubled = font.Measure("TileTube", 64.0f);
    EXPECT_NEAR(doubled.x, longText.x * 2.0f, 1.0f);
    EXPECT_NEAR(doubled.y, longText.y * 2.0f, 0.5f);
}

TEST_F(FontTest, WrappingToAWidthMakesMoreLinesNoneWiderThanTheWidth) {
    const std::string text = "Collect three equal tiles to clear them from the holders";
    const float size = 30.0f;
    const Vector2 oneLine = font.Measure(text, size);
    EXPECT_EQ(font.CountLines(text, size), 1);
    // Two lines of this width hold only about two thirds of the text, so at least three are
    // needed.
    const float width = oneLine.x / 3.0f;
    const int lines = font.CountLines(text, size, width);
    EXPECT_GE(lines, 3);
    const Vector2 wrapped = font.Measure(text, size, width);
    EXPECT_LE(wrapped.x, width + 0.01f);
    // Ties the two calls together: the height must come from the same line breaks that CountLines
    // finds.
    EXPECT_FLOAT_EQ(wrapped.y, static_cast<float>(lines) * font.LineHeight(size));
}

TEST_F(FontTest, AWordLongerThanTheWidthIsBrokenInside) {
    const float size = 30.0f;
    // The width is exactly three letters, so nine letters must give 9 / 3 = 3 lines. An exact fit
    // has to count as fitting: with only two letters to a line the result would be 5.
    const float width = font.Measure("WWW", size).x;
    EXPECT_EQ(font.CountLines("WWWWWWWWW", size, width), 3);
    EXPECT_LE(font.Measure("WWWWWWWWW", size, width).x, width + 0.01f);
}

TEST_F(FontTest, NewlinesAlwaysBreak) {
    EXPECT_EQ(font.CountLines("one\ntwo\nthree", 20.0f), 3);
    // A trailing newline opens a second, empty line, whereas a wholly empty text has no height at
    // all.
    EXPECT_EQ(font.CountLines("one\n", 20.0f), 2);
    EXPECT_EQ(font.Measure("", 20.0f).y, 0.0f);
}

TEST_F(FontTest, HasLatinAccentsAndCyrillic) {
    for (std::uint32_t cp :
         {0x00E9u /* é */, 0x00FCu /* ü */, 0x0416u /* Ж */, 0x044Fu /* я */, 0x0401u /* Ё */}) {
        EXPECT_TRUE(font.HasGlyph(cp)) << std::hex << cp;
    }
    // A code point DejaVu Sans does not cover (CJK) reports as missing.
    EXPECT_FALSE(font.HasGlyph(0x4E2Du));
    // Multi-byte UTF-8 counts as one glyph each: "Привет" is as wide as its glyphs, not its bytes.
    const float word = font.Measure("Привет", 40.0f).x;
    const float letter = font.Measure("П", 40.0f).x;
    // The word has six letters in twelve bytes. The bounds of 4 and 7 letter widths leave room for
    // letters of differing width, yet rule out one glyph per byte.
    EXPECT_GT(word, letter * 4.0f);
    EXPECT_LT(word, letter * 7.0f);
}

struct AlignCase {
    TextAlignH h;
    TextAlignV v;
};

// FontTest already derives from testing::Test, so only the parameter interface is added here; the
// loaded-font check still runs before each case.
class FontAlignment : public FontTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(FontAlignment, PlacesTheBlockInItsBox) {
    // Spans x from 100 to 500 and y from 200 to 500. Y grows upwards, so the top edge is y +
    // height = 500.
    const ScreenRect box{100.0f, 200.0f, 400.0f, 300.0f};
    const float size = 32.0f;
    std::vector<GlyphQuad> quads;
    font.Layout("Hello Café", size, box, GetParam().h, GetParam().v, false, quads);
    ASSERT_FALSE(quads.empty());
    // Starts inside out, so the first quad replaces all four bounds.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const GlyphQuad& q : quads) {
        minX = std::min(minX, q.x0);
        maxX = std::max(maxX, q.x1);
        minY = std::min(minY, q.y0);
        maxY = std::max(maxY, q.y1);
        ASSERT_LT(q.x0, q.x1);
        ASSERT_LT(q.y0, q.y1);
        ASSERT_GE(q.u0, 0.0f);
        ASSERT_LE(q.u1, 1.0f);
    }
    const float width = font.Measure("Hello Café", size).x;
    const float slack = 4.0f;  // glyph ink starts a little inside its advance box
    switch (GetParam().h) {
        case TextAlignH::Left:
            EXPECT_NEAR(minX, box.x, slack);
            break;
        case TextAlignH::Center:
            EXPECT_NEAR((minX + maxX) * 0.5f, box.x + box.width * 0.5f, slack);
            break;
        case TextAlignH::Right:
            EXPECT_NEAR(maxX, box.x + box.width, slack);
            break;
    }
    // Slack may be lost at both ends of the text, hence twice the allowance.
    EXPECT_NEAR(maxX - minX, width, slack * 2.0f);
    const float top = box.y + box.height;
    const float lineHeight = font.LineHeight(size);
    switch (GetParam().v) {
        case TextAlignV::Top:
            EXPECT_GT(maxY, top - lineHeight * 0.5f);
            EXPECT_LE(maxY, top + 1.0f);
            break;
        case TextAlignV::Middle:
            // The text has no descenders, so its ink sits off the centre of its line; a quarter of
            // a line height allows for that.
            EXPECT_NEAR((minY + maxY) * 0.5f, box.y + box.height * 0.5f, lineHeight * 0.25f);
            break;
        case TextAlignV::Bottom:
            EXPECT_LT(minY, box.y + lineHeight * 0.5f);
            EXPECT_GE(minY, box.y - 1.0f);
            break;
    }
}

// Five of the nine pairs, chosen so that each horizontal and each vertical value occurs at least
// once.
INSTANTIATE_TEST_SUITE_P(AllCorners, FontAlignment,
                         testing::Values(AlignCase{TextAlignH::Left, TextAlignV::Top},
                                         AlignCase{TextAlignH::Center, TextAlignV::Middle},
                                         AlignCase{TextAlignH::Right, TextAlignV::Bottom},
                                         AlignCase{TextAlignH::Left, TextAlignV::Bottom},
                                         AlignCase{TextAlignH::Right, TextAlignV::Top}));

// Pixels of the atlas under a glyph's quad that hold ink.
int InkUnder(const Font& font, const GlyphQuad& q) {
    const int width = font.AtlasWidth();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(font.AtlasHeight());
    int ink = 0;
    // v1 is the smaller coordinate, so rows run from v1 to v0; with the two swapped the loop would
    // not run and the ink would count as 0.
    for (int y = static_cast<int>(q.v1 * h); y < static_cast<int>(q.v0 * h); ++y)
        for (int x = static_cast<int>(q.u0 * w); x < static_cast<int>(q.u1 * w); ++x)
            ink += font.AtlasPixels()[y * width + x] > 128 ? 1 : 0;
    return ink;
}

TEST(Font, LayoutBakesGlyphsIntoTheAtlasOnce) {
    // A font of its own, so no other test has baked these glyphs already.
    Font font;
    ASSERT_TRUE(font.LoadFile(std::string(TILETUBE_DATA_DIR) + "/fonts/DejaVuSans.ttf"));
    const std::uint32_t before = font.AtlasRevision();
    std::vector<GlyphQuad> quads;
    font.Layout("Жё", 27.0f, {0, 0, 200, 50}, TextAlignH::Left, TextAlignV::Top, false, quads);
    // Two letters in four bytes must give two quads.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NE(font.AtlasRevision(), before);
    // The atlas holds ink where the first glyph was baked.
    EXPECT_GT(InkUnder(font, quads[0]), 20);
    // Laying out the same text again bakes nothing new.
    const std::uint32_t after = font.AtlasRevision();
    quads.clear();
    font.Layout("Жё", 27.0f, {0, 0, 200, 50}, TextAlignH::Left, TextAlignV::Top, false, quads);
    EXPECT_EQ(font.AtlasRevision(), after);
}

// The atlas starts small and grows as glyphs are baked; glyphs baked before keep their ink, and
// quads laid out before the growth are known to be stale.
TEST(Font, TheAtlasGrowsKeepingTheGlyphsItHolds) {
    Font font;
    ASSERT_TRUE(font.LoadFile(std::string(TILETUBE_DATA_DIR) + "/fonts/DejaVuSans.ttf"));
    const int firstHeight = font.AtlasHeight();
    std::vector<GlyphQuad> before;
    font.Layout("Жё", 27.0f, {0, 0, 200, 50}, TextAlignH::Left, TextAlignV::Top, false, before);
    ASSERT_EQ(before.size(), 2u);
    // Has to be counted before the atlas grows, because these quads' v values are fractions of the
    // present height.
    const int inkBefore = InkUnder(font, before[0]);
    const std::uint32_t generation = font.AtlasGeneration();
    std::vector<GlyphQuad> scratch;
    // Each new size needs glyph images of its own, which fills the atlas. The loop ends at the
    // first growth; the cap of 120 ends it even if the atlas never grows, and the next assertion
    // then fails.
    for (float size = 12.0f; font.AtlasHeight() == firstHeight && size < 120.0f; size += 1.0f)
        font.Layout("The quick brown fox jumps over the lazy dog 0123456789", size, {0, 0, 4000, 200},
                    TextAlignH::Left, TextAlignV::Top, false, scratch);
    ASSERT_EQ(font.AtlasHeight(), 2 * firstHeight);
    EXPECT_EQ(font.AtlasWidth(), 2048);
    EXPECT_NE(font.AtlasGeneration(), generation);
    std::vector<GlyphQuad> after;
    font.Layout("Жё", 27.0f, {0, 0, 200, 50}, TextAlignH::Left, TextAlignV::Top, false, after);
    ASSERT_EQ(after.size(), 2u);
    // The glyph stays on its pixel rows while the height doubles, so v halves: row 64 is 0.125 of
    // a height of 512 but 0.0625 of 1024. The width is unchanged, and so is u.
    EXPECT_FLOAT_EQ(after[0].v0, before[0].v0 * 0.5f);
    EXPECT_FLOAT_EQ(after[0].u0, before[0].u0);
    EXPECT_EQ(InkUnder(font, after[0]), inkBefore);
}

TEST(Font, MissingOrBrokenFilesLeaveTheFontUnloaded) {
    Font font;
    EXPECT_FALSE(font.LoadFile("/nonexistent/font.ttf"));
    // This file exists but is no font, so the load fails on its content and not on opening it.
    EXPECT_FALSE(font.LoadFile(std::string(TILETUBE_DATA_DIR) + "/fonts/DejaVuSans.LICENSE.txt"));
    EXPECT_FALSE(font.IsLoaded());
    // Measuring with an unloaded font gives zero width.
    EXPECT_EQ(font.Measure("Tile", 20.0f).x, 0.0f);
}

TEST_F(FontTest, SpacesAndBrokenUtf8DrawNothingHarmful) {
    std::vector<GlyphQuad> quads;
    font.Layout("   ", 20.0f, {0, 0, 100, 40}, TextAlignH::Left, TextAlignV::Top, true, quads);
    EXPECT_TRUE(quads.empty());
    // A cut-off multi-byte sequence decodes as one replacement glyph instead of reading past the end.
    const std::string broken = std::string("A") + static_cast<char>(0xD0);
    EXPECT_EQ(font.CountLines(broken, 20.0f), 1);
    // The stray lead byte must take up room of its own and not vanish.
    EXPECT_GT(font.Measure(broken, 20.0f).x, font.Measure("A", 20.0f).x);
}

// Drawing, measuring and counting read malformed bytes alike: each reads the text as the
// well-formed text of the code points the one decoder finds. (Drawing once decoded on its own and
// swallowed the valid start of a broken sequence, so a label was drawn narrower than it measured.)
TEST_F(FontTest, DrawingAndMeasuringReadMalformedBytesAlike) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* name;
        std::string bytes;
        // Every byte that belongs to no valid sequence reads as one U+FFFD of its own, so E2 82
        // before a letter gives two and F0 9F 98 at the end gives three.
        std::string reads;  // the well-formed text the bytes read as
    };
    // Literals are split after an escape because a hex escape takes in all hex digits that follow:
    // "\x82B" would be a single escape, not a byte and the letter B. The overlong C0 8A would
    // decode to a newline if accepted, which the line counts below would show.
    const Case cases[] = {
        {"well-formed",
         "\xC3\xA9\xE2\x82\xAC"
         "A",
         "\xC3\xA9\xE2\x82\xAC"
         "A"},
        {"stray continuation byte",
         "A\x82"
         "B",
         "A" + r + "B"},
        {"lead byte cut off at the end", "A\xD0", "A" + r},
        {"three-byte sequence cut by a letter",
         "\xE2\x82"
         "A",
         r + r + "A"},
        {"four-byte sequence cut at the end", "A\xF0\x9F\x98", "A" + r + r + r},
        {"overlong line break stays on the line",
         "A\xC0\x8A"
         "B",
         "A" + r + r + "B"},
        {"overlong three-byte form",
         "\xE0\x80\xAF"
         "A",
         r + r + r + "A"},
        {"surrogate half",
         "\xED\xA0\x80"
         "A",
         r + r + r + "A"},
        {"beyond U+10FFFF",
         "\xF4\x90\x80\x80"
         "A",
         r + r + r + r + "A"},
        {"byte that never leads",
         "\xFF"
         "A\xFE",
         r + "A" + r},
    };
    const ApproxTextMeasurer approx;
    const ScreenRect box{0, 0, 400, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::CodePointCount(c.bytes), Utf8::CodePointCount(c.reads));
        // Two wrap widths are tried so that the places where lines break are compared as well as
        // the plain width.
        for (const float wrap : {0.0f, 30.0f}) {
            const Vector2 measured = font.Measure(c.bytes, 24.0f, wrap);
            const Vector2 expected = font.Measure(c.reads, 24.0f, wrap);
            EXPECT_FLOAT_EQ(measured.x, expected.x) << "wrap " << wrap;
            EXPECT_FLOAT_EQ(measured.y, expected.y) << "wrap " << wrap;
            EXPECT_EQ(font.CountLines(c.bytes, 24.0f, wrap), font.CountLines(c.reads, 24.0f, wrap));
            const Vector2 estimated = approx.Measure(c.bytes, 24.0f, wrap);
            // The estimate is compared only with itself, never with the font. Equal code points go
            // through the same arithmetic, so exact equality can be asked for.
            EXPECT_EQ(estimated, approx.Measure(c.reads, 24.0f, wrap)) << "wrap " << wrap;
        }
        std::vector<GlyphQuad> drawn;
        std::vector<GlyphQuad> wellFormed;
        font.Layout(c.bytes, 24.0f, box, TextAlignH::Left, TextAlignV::Top, false, drawn);
        font.Layout(c.reads, 24.0f, box, TextAlignH::Left, TextAlignV::Top, false, wellFormed);
        // Must be fatal, since the loop indexes both vectors by the size of the first.
        ASSERT_EQ(drawn.size(), wellFormed.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_FLOAT_EQ(drawn[i].x0, wellFormed[i].x0) << "glyph " << i;
            EXPECT_FLOAT_EQ(drawn[i].x1, wellFormed[i].x1) << "glyph " << i;
            EXPECT_FLOAT_EQ(drawn[i].y0, wellFormed[i].y0) << "glyph " << i;
            // Equal u0 shows that both layouts took the glyph from the same place across the
            // atlas, not merely one of equal size.
            EXPECT_FLOAT_EQ(drawn[i].u0, wellFormed[i].u0) << "glyph " << i;
        }
    }
}

}  // namespace
}  // namespace Engine
