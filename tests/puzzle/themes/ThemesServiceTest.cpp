/*
 * Checks that a theme loaded from text without a UI colour gets white, and that the themes
 * installer reports a missing config and otherwise binds a service that uses the given one.
 */
#include "puzzle/themes/ThemesService.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/container/Container.h"
#include "platform/runtime/PlatformTypes.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/themes/ThemesInstaller.h"
#include "shared/SharedTypes.h"
#include "shared/themes/ThemeConfig.h"

namespace {

class ThemesTest : public ::testing::Test {
protected:
    // Registration has to come before Load, because the text names its class only by the "$type"
    // string.
    void SetUp() override {
        Engine::RegisterPlatformTypes();
        Scripts::RegisterSharedTypes();
        Scripts::RegisterPuzzleTypes();
    }
    // Moves ownership from the generic asset pointer to a typed one. Load errors mark the test as
    // failed without stopping it, and the result is empty when there is no asset of type T, so
    // callers assert on it before use.
    template <class T>
    std::unique_ptr<T> Load(const std::string& json) {
        Engine::DataErrors errors;
        std::unique_ptr<Engine::Asset> asset = database.LoadAssetFromText("Test.json", json, errors);
        EXPECT_TRUE(errors.empty()) << errors.Joined();
        return std::unique_ptr<T>(dynamic_cast<T*>(asset.release()));
    }
    Engine::AssetDatabase database{std::string(TILETUBE_TEST_DIR) + "/ball_run/fixture"};
};

TEST_F(ThemesTest, ThemeWhoseUiColourWasNeverEditedGivesWhite) {
    auto theme = Load<Scripts::Themes::ThemeConfig>(
        R"({ "$type": "ThemeConfig", "cameraColor": [0.1, 0.2, 0.3, 1] })");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->uiColor, Engine::Color::White());
    EXPECT_EQ(theme->cameraColor, Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(ThemesTest, InstallerBindsTheServiceWithItsConfigAndRefusesToLoadWithoutOne) {
    Scripts::Themes::ThemesConfig config;
    Scripts::Themes::ThemesInstaller installer;
    std::vector<std::string> problems;
    // With no config set, exactly one problem must be reported, under the name of the empty field.
    installer.OnLoaded([&](const std::string& field, const std::string&) { problems.push_back(field); });
    EXPECT_EQ(problems, std::vector<std::string>{"config"});

    installer.config = &config;
    Engine::Container container;
    installer.InstallBindings(container);
    container.CreateEagerServices();
    auto& service =
        static_cast<Scripts::Themes::ThemesService&>(container.Resolve<Scripts::Themes::IThemesService>());
    // Comparing addresses shows that the service works on the given config object and not on a
    // copy.
    EXPECT_EQ(service.config(), &config);
}

}  // namespace
