/*
 * Checks how the font measures, wraps and lays out text and how it bakes glyphs into its atlas.
 * Expected values come from other measurements of the same font, such as a third of a line's
 * width, instead of stored pixel numbers. The fixture cases share Font::Default(), so glyphs baked
 * by one remain for the next; the two cases that depend on a fresh state create their own Font.
 */
#include "platform/render/Font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

class FontTest : public testing::Test {
protected:
    Font& font = Font::Default();
    // A fatal failure in SetUp() makes gtest skip the test body, so no case goes on to measure
    // with a font that did not load.
    void SetUp() override { ASSERT_TRUE(font.IsLoaded()); }
};

TEST_F(FontTest, LongerTextIsWiderAndSizeScalesIt) {
    const Vector2 shortText = font.Measure("Tile", 32.0f);
    const Vector2 longText = font.Measure("TileTube", 32.0f);
    EXPECT_GT(shortText.x, 0.0f);
    EXPECT_GT(longText.x, shortText.x);
    // Both texts fill one line, and height follows from the number of lines and the size, not from
    // the letters.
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
    const float width = oneLine.x / 3.0f;
    const int lines = font.CountLines(text, size, width);
    // Three lines would be enough only if the words filled each line exactly. Breaking between
    // words usually leaves a gap at the end, so more lines are allowed.
    EXPECT_GE(lines, 3);
    const Vector2 wrapped = font.Measure(text, size, width);
    EXPECT_LE(wrapped.x, width + 0.01f);
    EXPECT_FLOAT_EQ(wrapped.y, static_cast<float>(lines) * font.LineHeight(size));
}

TEST_F(FontTest, AWordLongerThanTheWidthIsBrokenInside) {
    const float size = 30.0f;
    // The width is exactly that of three letters, so nine letters need three lines. This also
    // checks that a line as wide as the limit still fits: if it did not, two letters per line
    // would give five lines.
    const float width = font.Measure("WWW", size).x;
    EXPECT_EQ(font.CountLines("WWWWWWWWW", size, width), 3);
    EXPECT_LE(font.Measure("WWWWWWWWW", size, width).x, width + 0.01f);
}

TEST_F(FontTest, NewlinesAlwaysBreak) {
    EXPECT_EQ(font.CountLines("one\ntwo\nthree", 20.0f), 3);
    // A newline at the end opens a second, empty line, while an empty text has no height at all.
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
    // Six letters of similar width come to roughly six times the first. Each of them takes two
    // bytes in UTF-8, so treating bytes as glyphs would lay out twelve and overshoot the upper
    // bound.
    EXPECT_GT(word, letter * 4.0f);
    EXPECT_LT(word, letter * 7.0f);
}

struct AlignCase {
    TextAlignH h;
    TextAlignV v;
};

class FontAlignment : public FontTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(FontAlignment, PlacesTheBlockInItsBox) {
    const ScreenRect box{100.0f, 200.0f, 400.0f, 300.0f};
    const float size = 32.0f;
    std::vector<GlyphQuad> quads;
    font.Layout("Hello Café", size, box, GetParam().h, GetParam().v, false, quads);
    ASSERT_FALSE(quads.empty());
    // The limits start far outside the box, so the first quad replaces all four.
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
            // The box spans x from 100 to 500, so the ink should be centred on 300; left and right
            // alignment are measured against 100 and 500.
            EXPECT_NEAR((minX + maxX) * 0.5f, box.x + box.width * 0.5f, slack);
            break;
        case TextAlignH::Right:
            EXPECT_NEAR(maxX, box.x + box.width, slack);
            break;
    }
    // Both ends of the ink may be off by the slack, so the width is allowed twice as much.
    EXPECT_NEAR(maxX - minX, width, slack * 2.0f);
    // y grows upwards here, so the top edge is at 200 + 300 = 500 and Bottom alignment is measured
    // from box.y itself.
    const float top = box.y + box.height;
    const float lineHeight = font.LineHeight(size);
    switch (GetParam().v) {
        case TextAlignV::Top:
            EXPECT_GT(maxY, top - lineHeight * 0.5f);
            EXPECT_LE(maxY, top + 1.0f);
            break;
        case TextAlignV::Middle:
            // Ascenders and descenders do not balance around the middle of a line, so the
            // tolerance is a quarter of the line height.
            EXPECT_NEAR((minY + maxY) * 0.5f, box.y + box.height * 0.5f, lineHeight * 0.25f);
            break;
        case TextAlignV::Bottom:
            EXPECT_LT(minY, box.y + lineHeight * 0.5f);
            EXPECT_GE(minY, box.y - 1.0f);
            break;
    }
}

// Five of the nine combinations, chosen so that each horizontal and each vertical value occurs at
// least once.
INSTANTIATE_TEST_SUITE_P(AllCorners, FontAlignment,
                         testing::Values(AlignCase{TextAlignH::Left, TextAlignV::Top},
                                         AlignCase{TextAlignH::Center, TextAlignV::Middle},
                                         AlignCase{TextAlignH::Right, TextAlignV::Bottom},
                                         AlignCase{TextAlignH::Left, TextAlignV::Bottom},
                                         AlignCase{TextAlignH::Right, TextAlignV::Top}));

TEST(Font, LayoutBakesGlyphsIntoTheAtlasOnce) {
    // A font of its own, so no other test has baked these glyphs already.
    Font font;
    ASSERT_TRUE(font.LoadFile(std::string(TILETUBE_DATA_DIR) + "/fonts/DejaVuSans.ttf"));
    const std::uint32_t before = font.AtlasRevision();
    std::vector<GlyphQuad> quads;
    font.Layout("Жё", 27.0f, {0, 0, 200, 50}, TextAlignH::Left, TextAlignV::Top, false, quads);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NE(font.AtlasRevision(), before);
    // The atlas holds ink where the first glyph was baked.
    const GlyphQuad& q = quads[0];
    const int size = font.AtlasSize();
    int ink = 0;
    const float atlas = static_cast<float>(size);
    // v1 is the smaller of the two texture coordinates, so the rows run from v1 to v0. The other
    // way round the loop would visit no pixel and ink would stay 0.
    for (int y = static_cast<int>(q.v1 * atlas); y < static_cast<int>(q.v0 * atlas); ++y) {
        for (int x = static_cast<int>(q.u0 * atlas); x < static_cast<int>(q.u1 * atlas); ++x) {
            ink += font.AtlasPixels()[y * size + x] > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
    // Laying out the same text again bakes nothing new.
    const std::uint32_t after = font.AtlasRevision();
    quads.clear();
    font.Layout("Жё", 27.0f, {0, 0, 200, 50}, TextAlignH::Left, TextAlignV::Top, false, quads);
    EXPECT_EQ(font.AtlasRevision(), after);
}

TEST(Font, MissingOrBrokenFilesLeaveTheFontUnloaded) {
    Font font;
    EXPECT_FALSE(font.LoadFile("/nonexistent/font.ttf"));
    // This file exists but holds no font, so it fails at parsing, while the path above fails at
    // opening. Both go to the same object, which must still report itself unloaded and measure
    // text as zero wide.
    EXPECT_FALSE(font.LoadFile(std::string(TILETUBE_DATA_DIR) + "/fonts/DejaVuSans.LICENSE.txt"));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(font.Measure("Tile", 20.0f).x, 0.0f);
}

TEST_F(FontTest, SpacesAndBrokenUtf8DrawNothingHarmful) {
    std::vector<GlyphQuad> quads;
    font.Layout("   ", 20.0f, {0, 0, 100, 40}, TextAlignH::Left, TextAlignV::Top, true, quads);
    EXPECT_TRUE(quads.empty());
    // A cut-off multi-byte sequence decodes as one replacement glyph instead of reading past the end.
    const std::string broken = std::string("A") + static_cast<char>(0xD0);
    EXPECT_EQ(font.CountLines(broken, 20.0f), 1);
    // The extra width shows that the cut-off byte was measured as a glyph and not silently
    // dropped.
    EXPECT_GT(font.Measure(broken, 20.0f).x, font.Measure("A", 20.0f).x);
}

}  // namespace
}  // namespace Engine
