/*
 * Runs the hand overlay component in a small world and checks what it does to the image, canvas
 * group and rect of its own object. The fixture builds the scene without the view, so a test can
 * first change the config, then call AddView, then run frames. Each frame feeds the pointer into
 * the global input and steps the world by a fixed time, which lets the expected fades, scales and
 * positions be worked out from frame counts.
 */
#include "tools/capture/CTRHandView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTypes.h"
#include "tools/capture/CTRHandSwitch.h"

using namespace Engine;
using namespace Scripts::Tools;

namespace {

// A full-screen button under a hand overlay on a canvas of its own; frames last 1/60 s.
class CTRHandViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterUiTypes();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        PlayerPrefs::SetStore(&store);
        config.hand.path = "tools/CaptureHand.png";
        config.showHand = true;
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();

        // Anchors from 0 to 1 with a zero sizeDelta stretch the button over the whole canvas, so a
        // tap anywhere counts unless something above it takes the touch.
        GameObject* gameCanvas = world.CreateObject("Game");
        gameCanvas->AddComponent<Canvas>();
        GameObject* behind = world.CreateObject("Behind", &gameCanvas->transform());
        auto* behindRect = behind->AddComponent<RectTransform>();
        behindRect->anchorMin = {0, 0};
        behindRect->anchorMax = {1, 1};
        behindRect->sizeDelta = {0, 0};
        behind->AddComponent<Image>();
        connections.Add(behind->AddComponent<Button>()->onClick, [this] { ++clicksBehind; });

        overlay = world.CreateObject("Capture");
        // The high sorting order puts the hand above the game's canvas, so the button can be
        // clicked only if the hand lets the touch through.
        overlay->AddComponent<Canvas>()->sortingOrder = 200;
        hand = world.CreateObject("Hand", &overlay->transform());
        rect = hand->AddComponent<RectTransform>();
        rect->sizeDelta = {400, 500};  // big enough to cover the taps below
        group = hand->AddComponent<CanvasGroup>();
        image = hand->AddComponent<Image>();
    }
    void TearDown() override {
        // Store, input and screen size are global and outlast a test. The store pointer must be
        // dropped here, before the fixture's own store is destroyed.
        world.Clear();
        PlayerPrefs::SetStore(nullptr);
        Input::Reset();
        Screen::SetSize(1080, 1920);
    }
    // The config is assigned after AddComponent returns, so it is in place before the first frame
    // but not during the call itself.
    CTRHandView* AddView() {
        auto* view = hand->AddComponent<CTRHandView>();
        view->config = &config;
        return view;
    }
    // The pointer is set between BeginFrame and Step so that the step sees this frame's state. The
    // default point is the centre of the 1080x1920 screen.
    void Frame(bool held, Vector2 p = {540, 960}) {
        Input::BeginFrame();
        Input::SetPointer(held, p.x, p.y);
        world.Step(1.0f / 60.0f);
    }
    void Frames(int n, bool held, Vector2 p = {540, 960}) {
        for (int i = 0; i < n; ++i)
            Frame(held, p);
    }
    float Scale() const { return hand->transform().localScale().x; }

    // An in-memory database starts empty for every test, which the switch test needs for its
    // absent setting.
    SqlitePrefsStore store{":memory:"};
    World world;
    CTRHandConfig config;
    GameObject* overlay = nullptr;
    GameObject* hand = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    int clicksBehind = 0;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(CTRHandViewTest, FirstFrameSetsTheLookAndLetsTouchesThrough) {
    AddView();
    Frame(false);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite.path, "tools/CaptureHand.png");
    // Both anchors sit in the canvas corner, so anchoredPosition is measured from there, as the
    // pointer test expects.
    EXPECT_EQ(rect->anchorMin, Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax, Vector2(0, 0));
    EXPECT_NEAR(hand->transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // A tap under the hand reaches the game.
    Frame(true);
    // The click is counted after a press and a release over the same point, hence two frames for
    // one click.
    Frame(false);
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(CTRHandViewTest, ShowHandClearedHidesThePicture) {
    config.showHand = false;
    AddView();
    Frame(false);
    EXPECT_FALSE(image->enabled());
}

// With the defaults a press fades the hand in within 0.2 s and shrinks it to 0.8 in 1/3 s; a
// release reverses both at the same rates.
TEST_F(CTRHandViewTest, PressAndReleaseTimelinesWithTheDefaults) {
    AddView();
    Frame(false);
    struct Point {
        int frames;  // frames since the last change of the pointer
        float alpha;
        float scale;
    };
    // Six frames are 0.1 s: half of the 0.2 s fade gives alpha 0.5, and 0.1 / (1/3) of the 0.2
    // shrink gives 1 - 0.06 = 0.94. The 40-frame point checks that both values hold once they
    // arrive.
    const Point press[] = {{6, 0.5f, 0.94f}, {12, 1.0f, 0.88f}, {20, 1.0f, 0.8f}, {40, 1.0f, 0.8f}};
    int done = 0;
    for (const Point& p : press) {
        // The points count from the start of the press, so only the difference is run: 6, 6, 8 and
        // then 20 frames.
        Frames(p.frames - done, true);
        done = p.frames;
        EXPECT_NEAR(group->alpha, p.alpha, 1e-4f) << "held " << p.frames << " frames";
        EXPECT_NEAR(Scale(), p.scale, 1e-4f) << "held " << p.frames << " frames";
    }
    // The scale climbs from the 0.8 the press ended at: 0.8 + 0.06 = 0.86 after six frames, and
    // 1.0 after twenty.
    const Point release[] = {{6, 0.5f, 0.86f}, {12, 0.0f, 0.92f}, {20, 0.0f, 1.0f}, {40, 0.0f, 1.0f}};
    done = 0;
    for (const Point& p : release) {
        Frames(p.frames - done, false);
        done = p.frames;
        EXPECT_NEAR(group->alpha, p.alpha, 1e-4f) << "released " << p.frames << " frames";
        EXPECT_NEAR(Scale(), p.scale, 1e-4f) << "released " << p.frames << " frames";
    }
}

TEST_F(CTRHandViewTest, AlwaysVisibleStaysFadedInAndNoTapAnimationKeepsTheBaseScale) {
    config.alwaysVisible = true;
    config.playTapAnimation = false;
    config.scale = 1.5f;
    AddView();
    Frame(false);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    for (bool held : {true, false, true}) {
        // Thirty frames are 0.5 s, longer than the default fade and shrink, so either animation
        // would show by then.
        Frames(30, held);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f) << (held ? "held" : "released");
        EXPECT_FLOAT_EQ(Scale(), 1.5f) << (held ? "held" : "released");
    }
}

TEST_F(CTRHandViewTest, FollowsThePointerInCanvasUnitsAlsoWhileReleased) {
    Screen::SetSize(540, 960);  // the canvas keeps its 1080x1920 reference: two units per pixel
    AddView();
    Frame(true, {100, 200});
    EXPECT_NEAR(rect->anchoredPosition->x, 200.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition->y, 400.0f, 1e-3f);
    // The hand has faded out by the end of these frames, yet its position must still track: 270
    // and 900 pixels become 540 and 1800 units.
    Frames(30, false, {270, 900});
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_NEAR(rect->anchoredPosition->x, 540.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition->y, 1800.0f, 1e-3f);
}

TEST_F(CTRHandViewTest, SwitchShowsTheHandWhileTheSettingHoldsOne) {
    AddView();
    // The switch sits on the overlay, not on the hand it turns off, so its own object stays active
    // and it can turn the hand on again.
    overlay->AddComponent<CTRHandSwitch>()->hand = hand;
    Frame(false);
    EXPECT_FALSE(hand->activeSelf());  // absent setting: off
    PlayerPrefs::SetInt("CaptureHandVisible", 1);
    Frame(false);
    EXPECT_TRUE(hand->activeSelf());
    PlayerPrefs::SetInt("CaptureHandVisible", 0);
    Frame(false);
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
