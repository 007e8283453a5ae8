/*
 * Checks that themed images, texts and fog take the current stage's theme as soon as they are
 * built and follow later spawns. The fake stages service holds the configs and raises the spawn
 * event, and SetUp registers it before any view is made. Stage 0 carries the meadow theme, and
 * stage 1 carries lava with its default UI colour.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Light.h"
#include "platform/ui/Text.h"
#include "puzzle/themes/ThemedFogView.h"
#include "puzzle/themes/ThemedUIImageView.h"
#include "puzzle/themes/ThemedUITextView.h"
#include "shared/themes/ThemeConfig.h"
#include "tests/ui/FakeStagesService.h"
#include "tests/ui/UiScreensFixture.h"

namespace Scripts::UiTest {
namespace {

class ThemedUIViewsTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        container.RegisterInstance<Stages::IStagesService>(&stages);
        meadow.uiColor = {0.2f, 0.8f, 0.3f, 1.0f};
        stages.configs[0].theme = &meadow;
        stages.configs.emplace_back().theme = &lava;  // lava's colour is never edited
    }
    // The graphic starts black, which is neither theme's UI colour, so a view that applies nothing
    // fails the test. It is added before the view and within the same build, so both are present
    // when the build ends.
    template <class Graphic, class View>
    Graphic* MakeThemed(const std::string& name) {
        Engine::GameObject* o = Make(name);
        world.BeginBuild(*o);
        auto* g = o->AddComponent<Graphic>();
        g->color = Engine::Color::Black();
        o->AddComponent<View>();
        world.EndBuild(*o);
        return g;
    }

    FakeStagesService stages;
    Themes::ThemeConfig meadow;
    Themes::ThemeConfig lava;
};

TEST_F(ThemedUIViewsTest, TakeTheCurrentThemeAtOnceAndFollowEverySpawn) {
    auto* image = MakeThemed<Engine::Image, Themes::ThemedUIImageView>("Panel");
    auto* text = MakeThemed<Engine::Text, Themes::ThemedUITextView>("Title");
    auto* gone = MakeThemed<Engine::Text, Themes::ThemedUITextView>("Gone");
    EXPECT_EQ(image->color, meadow.uiColor);
    EXPECT_EQ(text->color, meadow.uiColor);
    world.Destroy(&gone->gameObject());
    Frames(1);
    stages.Spawn(1, 1);
    EXPECT_EQ(image->color, Engine::Color::White());
    EXPECT_EQ(text->color, Engine::Color::White());
    // Three views subscribed and one was destroyed, so a count of two proves that a view drops its
    // handler along with its object.
    EXPECT_EQ(stages.spawned.HandlerCount(), 2u);
}

TEST_F(ThemedUIViewsTest, FogTakesTheThemeBackgroundAndAThemelessStageKeepsIt) {
    meadow.cameraColor = {0.1f, 0.2f, 0.3f, 1.0f};
    lava.cameraColor = {0.4f, 0.1f, 0.05f, 1.0f};
    stages.configs.emplace_back();  // a stage without a theme
    Engine::GameObject* o = Make("Light");
    world.BeginBuild(*o);
    auto* light = o->AddComponent<Engine::Light>();
    o->AddComponent<Themes::ThemedFogView>();
    world.EndBuild(*o);
    EXPECT_EQ(light->fogColor, meadow.cameraColor);
    stages.Spawn(1, 1);
    EXPECT_EQ(light->fogColor, lava.cameraColor);
    // Stage 2 has no theme, so the fog must keep lava's colour and not fall back to a default.
    stages.Spawn(2, 2);
    EXPECT_EQ(light->fogColor, lava.cameraColor);
}

TEST(ThemeConfig, UiColourDefaultsToWhite) {
    EXPECT_EQ(Themes::ThemeConfig{}.uiColor, Engine::Color::White());
}

}  // namespace
}  // namespace Scripts::UiTest
