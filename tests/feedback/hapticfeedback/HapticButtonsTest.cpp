/*
 * Clicks the haptics toggle and the haptic buttons with the real service behind them and a
 * headless device that reports what it plays. The components and the service meet only through
 * shared events: a toggle click stores the switch and announces it, a button click asks for the
 * button pattern. Build comes first in each test, because without a stored value the toggle starts
 * from what the current device supports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "feedback/hapticfeedback/HapticFeedbackButton.h"
#include "feedback/hapticfeedback/HapticFeedbackService.h"
#include "feedback/hapticfeedback/ToggleHapticsButton.h"
#include "frame/gameloop/PlayerLoop.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/runtime/Device.h"
#include "platform/sdk/LocalSdk.h"
#include "tests/feedback/FeedbackUiFixture.h"
#include "tests/publisher/FakeStagesService.h"

namespace Scripts::FeedbackTest {
namespace {

using Engine::HapticPattern;
using HapticFeedback::HapticFeedbackButton;
using HapticFeedback::ToggleHapticsButton;

// The buttons with the real haptic service listening on their shared events.
class HapticButtonsTest : public FeedbackUiFixture {
protected:
    // The local SDK keeps state for the whole process, so it is reset here and again in TearDown
    // to keep tests apart.
    void SetUp() override {
        FeedbackUiFixture::SetUp();
        Engine::Quor::LocalSdk::Reset();
        config.uiButtonPressed = HapticPattern::LightImpact;
    }
    void TearDown() override {
        FeedbackUiFixture::TearDown();
        Engine::Quor::LocalSdk::Reset();
        // The device was given a plain pointer to haptics, which this fixture owns, so it is
        // cleared before that object dies.
        Engine::Device::Set(nullptr, nullptr, nullptr);
    }

    // Order matters: the headless device is installed before the service is constructed, so the
    // service starts with this device. A later call replaces both.
    void Build(bool supported) {
        haptics = std::make_unique<Engine::HeadlessHaptics>(supported);
        connections.Add(haptics->OnPlayed(), [this](HapticPattern p) { played.push_back(p); });
        Engine::Device::Set(nullptr, haptics.get(), nullptr);
        service = std::make_unique<HapticFeedback::HapticFeedbackService>();
        service->Construct(config, stages, loop);
    }
    ToggleHapticsButton* MakeToggle() {
        Engine::GameObject* o = BeginButton("HapticsToggle");
        icon = world.CreateObject("Icon", &o->transform())->AddComponent<Engine::Image>();
        auto* toggle = o->AddComponent<ToggleHapticsButton>();
        toggle->image = icon;
        pictures.Give(*toggle);
        world.EndBuild(*o);
        return toggle;
    }
    Engine::Button* MakeHapticButton() {
        Engine::GameObject* o = BeginButton("Button");
        o->AddComponent<HapticFeedbackButton>();
        world.EndBuild(*o);
        return o->GetComponent<Engine::Button>();
    }
    void ExpectShows(const ToggleHapticsButton& toggle, bool on) {
        EXPECT_EQ(icon->sprite.path, on ? "on.png" : "off.png");
        EXPECT_EQ(toggle.GetComponent<Engine::Image>()->sprite.path, on ? "button_on.png" : "button_off.png");
    }

    // Passed to the service's Construct and declared before it, so they are destroyed after it.
    HapticFeedback::HapticFeedbackConfig config;
    TestSupport::FakeStagesService stages;
    GameLoop::PlayerLoop loop;
    TogglePictures pictures;
    std::unique_ptr<Engine::HeadlessHaptics> haptics;
    std::unique_ptr<HapticFeedback::HapticFeedbackService> service;
    std::vector<HapticPattern> played;
    Engine::Image* icon = nullptr;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

// A stored value beats the device: 1 turns the toggle on without support, 0 turns it off with
// support. Only a missing key falls back to support, and 3 reads as off.
TEST_F(HapticButtonsTest, ToggleStartsFromTheStoredSwitchOrTheDeviceSupport) {
    struct Case {
        bool supported;
        int stored;  // -1: no key
        bool on;
    };
    const Case cases[] = {
        {false, -1, false}, {true, -1, true}, {false, 1, true}, {true, 0, false}, {true, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.supported << " " << c.stored);
        store.DeleteKey("HapticsEnabled");
        if (c.stored >= 0)
            store.SetInt("HapticsEnabled", c.stored);
        Build(c.supported);
        ToggleHapticsButton* toggle = MakeToggle();
        EXPECT_EQ(toggle->IsOn(), c.on);
        ExpectShows(*toggle, c.on);
        EXPECT_EQ(store.HasKey("HapticsEnabled"), c.stored >= 0);  // reading writes nothing
        // The toggle leaves before the next round, so it does not hear the events or share the
        // scene with its successor.
        world.Destroy(&toggle->gameObject());
        world.Step(1.0f / 60.0f);
    }
}

TEST_F(HapticButtonsTest, ToggleClickStoresRaisesAndTheServiceObeysAtOnce) {
    Build(true);
    ToggleHapticsButton* toggle = MakeToggle();
    std::vector<bool> raised;
    // The event is static and outlives the test, while the handler captures a local vector; this
    // object ends the subscription when the test returns.
    Engine::Connections toggled;
    toggled.Add(ToggleHapticsButton::HapticsToggled(), [&](bool v) { raised.push_back(v); });
    Engine::Button* button = toggle->GetComponent<Engine::Button>();

    ASSERT_TRUE(button->Click());
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_EQ(store.GetInt("HapticsEnabled", -1), 0);
    ExpectShows(*toggle, false);
    // Forced, so the cool-down cannot be the reason for the silence; only the switch can.
    service->TriggerHaptics(HapticPattern::Warning, true);
    EXPECT_TRUE(played.empty());

    ASSERT_TRUE(button->Click());
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(store.GetInt("HapticsEnabled", -1), 1);
    ExpectShows(*toggle, true);
    service->TriggerHaptics(HapticPattern::Warning, true);
    EXPECT_EQ(played, std::vector<HapticPattern>{HapticPattern::Warning});
}

TEST_F(HapticButtonsTest, EveryHapticButtonClickPlaysTheButtonPatternUntilDestroyed) {
    Build(true);
    Engine::Button* first = MakeHapticButton();
    Engine::Button* second = MakeHapticButton();
    // Forced: two presses inside the cool-down both play.
    first->Click();
    second->Click();
    EXPECT_EQ(played, (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::LightImpact}));

    // Only the haptic component goes. The button stays and can still be clicked.
    world.Destroy(first->gameObject().GetComponent<HapticFeedbackButton>());
    world.Step(1.0f / 60.0f);
    played.clear();
    first->Click();
    EXPECT_TRUE(played.empty());
    // The second button still plays, which shows that the service is listening and that the first
    // fell silent because its component is gone.
    second->Click();
    EXPECT_EQ(played.size(), 1u);
}

}  // namespace
}  // namespace Scripts::FeedbackTest
