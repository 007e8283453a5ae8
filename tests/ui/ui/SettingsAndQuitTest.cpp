/*
 * Checks the settings and quit windows: the back key, the buttons that open, close and quit, the
 * links, and the refusal of addresses that are not web pages. A fake control service sends the key
 * presses, and a headless application lets the tests observe opened pages and quit requests. SetUp
 * builds both windows and leaves them closed, so a test opens what it needs. The build order
 * matters, because one key press reaches several listeners in turn.
 */
#include <gtest/gtest.h>

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "platform/app/HeadlessApplication.h"
#include "platform/runtime/Device.h"
#include "shared/ui/Window.h"
#include "tests/ui/UiScreensFixture.h"
#include "ui/ui/PhysicalButton.h"
#include "ui/ui/QuitGameButton.h"
#include "ui/ui/QuitGameWindow.h"
#include "ui/ui/SettingsLinksConfig.h"
#include "ui/ui/SettingsOpenButton.h"
#include "ui/ui/SettingsWindow.h"
#include "ui/ui/WindowCloseButton.h"

namespace Scripts::UiTest {
namespace {

using UI::Window;

// Device keys pressed by the test.
class FakePlayerControl final : public PlayerControl::IPlayerControlService {
public:
    Engine::EventView<int> OnPhysicalButtonPressed() override { return keys; }
    // Throwing makes a test fail if a component reaches for the drag or joystick module, which
    // these screens do not need.
    PlayerControl::PlayerControlDragModule& DragModule() override { throw std::logic_error("unused"); }
    PlayerControl::PlayerControlJoystickModule& JoystickModule() override {
        throw std::logic_error("unused");
    }
    bool PlayerControlsEnabled() const override { return true; }
    Engine::Event<int> keys;
};

constexpr int kEscape = 27;

class SettingsAndQuitTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        // The device gets a pointer to a fixture member, so TearDown has to take it back before
        // the fixture is destroyed.
        Engine::Device::Set(&app, nullptr, nullptr);
        container.RegisterInstance<PlayerControl::IPlayerControlService>(&control);
        links.privacyPolicyUrl = "https://example.com/privacy";
        links.termsOfUseUrl = "https://example.com/terms";

        // Built in the shipped scene's order: the quit window hears the back key before the settings
        // close button does.
        quit = MakeWindow("Quit");
        settingsObject = Make("Settings");
        world.BeginBuild(*settingsObject);
        settings = settingsObject->AddComponent<Window>();
        privacy = MakeButton("Privacy", settingsObject);
        terms = MakeButton("Terms", settingsObject);
        auto* settingsWindow = settingsObject->AddComponent<UI::SettingsWindow>();
        // The buttons and links are assigned before EndBuild, so the window has them when its
        // build finishes.
        settingsWindow->privacyPolicyButton = privacy;
        settingsWindow->termsOfUseButton = terms;
        settingsWindow->links = &links;
        close = MakeButton("Close", settingsObject);
        close->gameObject().AddComponent<UI::WindowCloseButton>();
        close->gameObject().AddComponent<UI::PhysicalButton>();
        world.EndBuild(*settingsObject);
        // The quit window was built first, so the settings window can be named as its blocker only
        // now. While a blocker is open, the back key does not open the quit window.
        quit->gameObject().GetComponent<UI::QuitGameWindow>()->blockingPopUps = {settings};
        settings->Close();
        quit->Close();
    }
    void TearDown() override {
        // The world goes first, while the application and the control service are still in place
        // for its components.
        UiScreensFixture::TearDown();
        Engine::Device::Set(nullptr, nullptr, nullptr);
    }
    Window* MakeWindow(const std::string& name) {
        Engine::GameObject* o = Make(name);
        world.BeginBuild(*o);
        auto* w = o->AddComponent<Window>();
        // Every window made here is a quit window, whatever name is passed.
        o->AddComponent<UI::QuitGameWindow>();
        world.EndBuild(*o);
        return w;
    }

    Engine::HeadlessApplication app;
    FakePlayerControl control;
    UI::SettingsLinksConfig links;
    Window* quit = nullptr;
    Window* settings = nullptr;
    Engine::GameObject* settingsObject = nullptr;
    Engine::Button* privacy = nullptr;
    Engine::Button* terms = nullptr;
    Engine::Button* close = nullptr;
};

TEST_F(SettingsAndQuitTest, BackKeyTogglesTheQuitWindowOnlyForEscape) {
    control.keys.Raise('a');
    EXPECT_FALSE(quit->IsOpened());
    control.keys.Raise(kEscape);
    EXPECT_TRUE(quit->IsOpened());
    control.keys.Raise(kEscape);
    EXPECT_FALSE(quit->IsOpened());
}

TEST_F(SettingsAndQuitTest, BackKeyOnOpenSettingsClosesThemWithoutOpeningTheQuitWindow) {
    settings->Open();
    // The quit window hears this press first and stays closed because the settings are still open;
    // then the close button shuts the settings. In the other order the settings would already be
    // closed, and the same press would open the quit window.
    control.keys.Raise(kEscape);
    EXPECT_FALSE(settings->IsOpened());
    EXPECT_FALSE(quit->IsOpened());
    control.keys.Raise(kEscape);
    EXPECT_TRUE(quit->IsOpened());
}

TEST_F(SettingsAndQuitTest, PhysicalButtonIgnoresKeysWhileItsWindowIsClosedOrItIsDisabledOrTheKeyDiffers) {
    int clicks = 0;
    Engine::Connections connections;
    connections.Add(close->onClick, [&] { ++clicks; });
    // Keys are handed straight to the component. Each of the three refused presses breaks one
    // condition and leaves the other two met, so no check can pass because of another.
    auto* physical = close->gameObject().GetComponent<UI::PhysicalButton>();
    physical->OnButtonPressed(kEscape);  // window closed
    settings->Open();
    close->interactable = false;
    physical->OnButtonPressed(kEscape);
    close->interactable = true;
    physical->triggerKey = 'b';
    physical->OnButtonPressed(kEscape);
    EXPECT_EQ(clicks, 0);
    physical->OnButtonPressed('b');
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(settings->IsOpened());  // the close button's own listener ran too
}

TEST_F(SettingsAndQuitTest, SettingsButtonsOpenTheWindowAndAskForAnInputBlockEachTime) {
    std::vector<bool> blocks;
    Engine::ScopedConnection blockRequests =
        UI::SettingsWindow::RequestInputBlock().Add([&](bool block) { blocks.push_back(block); });
    Engine::Button* open = MakeButton("Open", nullptr);
    open->gameObject().AddComponent<UI::SettingsOpenButton>();
    open->Click();
    open->Click();
    EXPECT_TRUE(settings->IsOpened());
    settings->Close();
    // The second click finds the window already open and still asks for a block; closing the
    // window sends the false.
    EXPECT_EQ(blocks, (std::vector<bool>{true, true, false}));
    blockRequests.Disconnect();
    // Destroyed windows stop answering the shared request.
    world.Destroy(settingsObject);
    Frames(1);
    // The request is reached without an instance and outlives the world, so a handler left on it
    // would carry over into later tests.
    EXPECT_EQ(UI::SettingsOpenButton::SettingsWindowRequested().HandlerCount(), 0u);
}

TEST_F(SettingsAndQuitTest, LinkButtonsOpenTheConfiguredPages) {
    std::vector<std::string> opened;
    Engine::Connections connections;
    connections.Add(app.OnOpenUrl(), [&](const std::string& url) { opened.push_back(url); });
    settings->Open();
    Frames(30);
    privacy->Click();
    terms->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
}

TEST_F(SettingsAndQuitTest, QuitButtonQuitsTheGame) {
    Engine::Button* button = MakeButton("QuitButton", &quit->gameObject());
    button->gameObject().AddComponent<UI::QuitGameButton>();
    quit->Open();
    button->Click();
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST(SettingsLinksConfig, RefusesAddressesThatAreNotWebPages) {
    UI::SettingsLinksConfig links;
    links.privacyPolicyUrl = "https://example.com/privacy";
    links.termsOfUseUrl = "file:///etc/passwd";
    std::vector<std::string> fields;
    // The callback gets the name of a refused field: the https address passes and the file address
    // is reported.
    links.OnLoaded([&](const std::string& field, const std::string&) { fields.push_back(field); });
    EXPECT_EQ(fields, (std::vector<std::string>{"termsOfUseUrl"}));
}

}  // namespace
}  // namespace Scripts::UiTest
