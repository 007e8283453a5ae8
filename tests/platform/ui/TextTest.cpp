/*
 * Checks the approximate text measurer by itself, then how a text component uses whichever
 * measurer is plugged in. A counting wrapper passes calls on to the approximate one, so tests can
 * check both sizes and how often measuring happens. The plugged measurer is shared state and must
 * be unplugged before the local one is destroyed.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "platform/ui/ApproxTextMeasurer.h"
#include "platform/ui/UiEnvironment.h"
#include "platform/ui/UiLayout.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

TEST(ApproxTextMeasurerTest, CountsCodePointsAndWrapsAtSpaces) {
    const ApproxTextMeasurer m;
    // 0.55 em per code point, 1.2 em per line; "é" and "€" are one code point each.
    EXPECT_NEAR(m.Measure("ab\xC3\xA9\xE2\x82\xAC", 10, 0).x, 22.0f, 1e-4f);
    EXPECT_NEAR(m.Measure("ab", 10, 0).y, 12.0f, 1e-4f);
    EXPECT_NEAR(m.Measure("a\nbcd", 10, 0).y, 24.0f, 1e-4f);
    // Wrapped at 5.5 glyphs: "aaa bb" breaks after "aaa"; "aaaaaaaaaaaa" is cut into 5 + 5 + 2.
    const Vector2 words = m.Measure("aaa bb", 10, 30);
    // The space would make six glyphs, 33 wide, over the limit of 30. The wider line is "aaa", 3 *
    // 5.5 = 16.5.
    EXPECT_NEAR(words.x, 16.5f, 1e-4f);
    EXPECT_NEAR(words.y, 24.0f, 1e-4f);
    EXPECT_NEAR(m.Measure("aaaaaaaaaaaa", 10, 30).y, 36.0f, 1e-4f);
    // Empty text has no height either, not one line's worth.
    EXPECT_EQ(m.Measure("", 10, 0), Vector2{});
}

class CountingMeasurer final : public ITextMeasurer {
public:
    // Mutable because Measure is const and still has to count.
    mutable int calls = 0;
    Vector2 Measure(std::string_view utf8, float size, float wrap) const override {
        ++calls;
        return approx.Measure(utf8, size, wrap);
    }
    ApproxTextMeasurer approx;
};

using TextTest = UiFixture;

TEST_F(TextTest, PreferredSizeGoesThroughThePluggedMeasurerAndWrapsAtTheRectWidth) {
    CountingMeasurer measurer;
    UiEnvironment::SetTextMeasurer(&measurer);
    GameObject* o = MakeBox("Label", MakeCanvas("Canvas"), {540, 960}, {110, 100});
    auto* text = o->AddComponent<Text>();
    text->text = "aaaaa bbbbb";
    text->fontSize = 20;  // 11 glyphs per line of 110
    UpdateUiLayout(world);
    // A glyph is 0.55 * 20 = 11 wide, so the 11 glyphs need 121 and do not fit in 110. Two lines
    // of 24 make 48.
    EXPECT_NEAR(text->GetPreferredSize().y, 48.0f, 1e-4f);  // two lines
    text->wrap = false;
    EXPECT_NEAR(text->GetPreferredSize().x, 121.0f, 1e-4f);
    EXPECT_EQ(measurer.calls, 2);
    UiEnvironment::SetTextMeasurer(nullptr);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFitsAndRecomputesOnlyOnChange) {
    CountingMeasurer measurer;
    UiEnvironment::SetTextMeasurer(&measurer);
    GameObject* o = MakeBox("Label", MakeCanvas("Canvas"), {540, 960}, {110, 30});
    auto* text = o->AddComponent<Text>();
    text->text = "aaaaaaaaaa";  // 10 glyphs: 5.5 * size wide
    text->fontSize = 40;
    text->wrap = false;
    text->bestFit = true;
    UpdateUiLayout(world);
    EXPECT_FLOAT_EQ(text->ResolvedFontSize(), 20.0f);  // 110 / 5.5; height 24 fits in 30
    const int calls = measurer.calls;
    EXPECT_FLOAT_EQ(text->ResolvedFontSize(), 20.0f);
    // Asking again with nothing changed must not measure again.
    EXPECT_EQ(measurer.calls, calls);
    text->text = "aaaaaaaaaaaaaaaaaaaa";  // too long even at the minimum
    text->minFontSize = 12;
    // Twenty glyphs at size 12 are 132 wide and still exceed 110, but the size stops at the
    // minimum and the text overflows.
    EXPECT_FLOAT_EQ(text->ResolvedFontSize(), 12.0f);
    UiEnvironment::SetTextMeasurer(nullptr);
}

}  // namespace
