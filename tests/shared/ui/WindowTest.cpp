/*
 * Steps a Window frame by frame and checks its fade, its input flags, its Opened and Closed
 * events, the pop-up stack, the trace lines, the close button and the slide of its content. The
 * first fixture builds a panel with a CanvasGroup and a Window and logs both events as letters in
 * one string; the second adds a sliding child. A frame lasts 1/60 s and the fade a third of a
 * second, so each frame moves the opacity by 0.05: 10 frames give 0.5 and 20 the whole fade. The
 * frame counts and expected values below depend on that step.
 */
#include "shared/ui/Window.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/trace/Trace.h"
#include "tests/ui/UiScreensFixture.h"
#include "tools/trace/TraceRecorder.h"
#include "ui/ui/WindowCloseButton.h"
#include "ui/ui/WindowPopUpAnimation.h"

namespace Scripts::UiTest {
namespace {

using Engine::CanvasGroup;
using UI::Window;

class WindowTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        // The trace tests expect the path "Canvas/Panel", so renaming this object breaks them.
        object = Make("Panel");
        group = object->AddComponent<CanvasGroup>();
        window = object->AddComponent<Window>();
        // The letter depends on IsOpened() at the moment of the call, so "O" and "C" also prove
        // that the state changes before the event is raised.
        connections.Add(window->Opened, [this] { events += window->IsOpened() ? "O" : "o"; });
        connections.Add(window->Closed, [this] { events += window->IsOpened() ? "c" : "C"; });
    }

    // The fixture does not subscribe to these windows, so their events stay out of the log.
    Window* MakeWindow(const char* name) {
        Engine::GameObject* o = Make(name);
        o->AddComponent<CanvasGroup>();
        return o->AddComponent<Window>();
    }

    Engine::GameObject* object = nullptr;
    CanvasGroup* group = nullptr;
    Window* window = nullptr;
    std::string events;               // O/C: opened/closed seen with the new state; o/c with the old one
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(WindowTest, OpenFadesInOverAThirdOfASecondOfRealTimeEvenWhenTheGameIsFrozen) {
    // With a time scale of zero, a fade counted in game time would stay at opacity 0.
    world.SetTimeScale(0.0f);
    window->Open();
    EXPECT_EQ(events, "O");
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    Frames(1);
    EXPECT_NEAR(group->GetAlpha(), 0.05f, 1e-4f);
    Frames(9);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
    // Frame 21 in total: one more than the 20 the fade needs, so rounding in the summed steps
    // cannot spoil the exact comparison.
    Frames(11);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    // The timer keeps growing past 1 while open: a later Close still starts from full opacity.
    Frames(30);
    // 51 frames of 0.05 make about 2.55.
    EXPECT_GT(window->animationTimer(), 2.0f);
}

TEST_F(WindowTest, CloseFadesOutFromOpaqueAndSwitchesInputOffAtOnce) {
    window->Open();
    Frames(30);
    window->Close();
    EXPECT_EQ(events, "OC");
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Frames(1);
    // The timer had run to about 1.5 in 30 frames; 0.95 after one more shows that Close starts
    // again from 1 and does not count down from 1.5.
    EXPECT_NEAR(group->GetAlpha(), 0.95f, 1e-4f);
    Frames(20);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_LT(window->animationTimer(), 0.0f);
}

TEST_F(WindowTest, DelayedOpenStaysHiddenRaisesNothingAndTakesInputOnlyWhenFullyShown) {
    // Even on a window not yet opened Close raises Closed, hence the clearing of the log that
    // follows.
    window->Close();
    events.clear();
    window->Open(0.5f);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(events, "");
    EXPECT_FALSE(group->interactable);
    Frames(30);  // 0.5 s
    EXPECT_NEAR(group->GetAlpha(), 0.0f, 1e-3f);
    // The delay of 30 frames is over, so these 10 are the first half of the fade. Input stays off
    // until the fade is complete, unlike an Open without delay, which switches it on in the call
    // itself.
    Frames(10);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    Frames(11);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(WindowTest, DelayedCloseRaisesAtOnceAndStaysOpaqueForTheDelay) {
    window->Open();
    Frames(30);
    events.clear();
    window->Close(0.5f);
    EXPECT_EQ(events, "C");
    EXPECT_FALSE(group->interactable);
    // One frame short of the delay. The next 11 end it and run 10 frames of fade, which gives 0.5.
    Frames(29);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    Frames(11);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
    Frames(11);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(WindowTest, OpeningAgainRestartsTheFadeAndRaisesAgain) {
    window->Open();
    Frames(30);
    // The window is opaque here, and opening it again drops it back to the start of the fade
    // instead of leaving it at 1.
    window->Open();
    Frames(1);
    EXPECT_NEAR(group->GetAlpha(), 0.05f, 1e-4f);
    window->Close();
    Frames(30);
    window->Close();
    Frames(1);
    EXPECT_EQ(events, "OOCC");
    // Closing a hidden window again raises Closed but shows nothing.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(WindowTest, ClosingAWindowThatWasNeverOpenedNeverShowsIt) {
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "Close(0.5)" : "Close()");
        auto* other = MakeWindow(delayed ? "Delayed" : "Plain");
        auto* otherGroup = other->GetComponent<Engine::CanvasGroup>();
        if (delayed)
            other->Close(0.5f);
        else
            other->Close();
        // Checked on each frame, because a short flash would be gone by the end. The 40 frames
        // cover the 30 of the delay and 10 in which a delayed fade would be running.
        for (int i = 0; i < 40; ++i) {
            Frames(1);
            ASSERT_FLOAT_EQ(otherGroup->GetAlpha(), 0.0f) << "frame " << i;
        }
    }
}

TEST_F(WindowTest, PopUpsStackInOpenOrderAndLeaveTheStackWhenClosedOrDestroyed) {
    auto* first = MakeWindow("First");
    auto* second = MakeWindow("Second");
    auto* screen = MakeWindow("Screen");
    first->popUp = second->popUp = true;
    EXPECT_EQ(UI::Window::TopPopUp(), nullptr);
    first->Open();
    second->Open();
    screen->Open();  // not a pop-up: never on the stack
    EXPECT_EQ(UI::Window::TopPopUp(), second);
    // Moves the window up rather than adding a second entry: the stack goes from first, second to
    // second, first. Were an old entry left behind, the last check would find first instead of
    // null.
    first->Open();  // opened again: on top
    EXPECT_EQ(UI::Window::TopPopUp(), first);
    first->Close();
    EXPECT_EQ(UI::Window::TopPopUp(), second);
    world.Destroy(&second->gameObject());
    Frames(1);
    EXPECT_EQ(UI::Window::TopPopUp(), nullptr);
}

TEST_F(WindowTest, HudHiddenIsReadEveryFrameAndHidesWithoutTakingInputAway) {
    Engine::Button* button = MakeButton("Button", object);
    int clicks = 0;
    Engine::Connections watched;
    watched.Add(button->onClick, [&] { ++clicks; });
    window->Open();
    Frames(30);
    // Only the opacity is overridden. The window stays open and its timer is kept, so clearing the
    // setting brings back 1 on the next frame, not the 0.05 of a new fade.
    Engine::PlayerPrefs::SetInt("HUD_Hidden", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_TRUE(group->interactable);
    Tap();
    EXPECT_EQ(clicks, 1);
    Engine::PlayerPrefs::SetInt("HUD_Hidden", 0);
    Frames(1);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
}

TEST_F(WindowTest, OpenOnStartFadesInFromItsFirstFrameWithoutRaising) {
    Engine::GameObject* o = Make("StartsOpen");
    auto* g = o->AddComponent<CanvasGroup>();
    // Input starts switched off so that the later checks can see the window switch it on at the
    // end of the fade.
    g->interactable = false;
    g->blocksRaycasts = false;
    // The window counts as opened as soon as EndBuild returns, so openOnStart and the subscription
    // have to be set before that call.
    world.BeginBuild(*o);
    auto* w = o->AddComponent<Window>();
    w->openOnStart = true;
    int opened = 0;
    Engine::Connections watched;
    watched.Add(w->Opened, [&] { ++opened; });
    world.EndBuild(*o);
    EXPECT_TRUE(w->IsOpened());
    Frames(10);
    EXPECT_NEAR(g->GetAlpha(), 0.5f, 1e-3f);
    EXPECT_FALSE(g->interactable);
    Frames(11);
    EXPECT_TRUE(g->interactable);
    EXPECT_TRUE(g->blocksRaycasts);
    EXPECT_EQ(opened, 0);
}

TEST_F(WindowTest, OpenAndCloseWriteWindowTraceLines) {
    const std::string path = ::testing::TempDir() + "window_trace.jsonl";
    ASSERT_TRUE(Engine::Trace::Open(path));
    // Kept in a named variable because recording ends when the connections are destroyed.
    const Engine::Connections recorder = Scripts::Tools::TraceRecorder::WatchClassEvents();
    window->Open();
    window->Close(0.2f);
    // No frame has run since Close(0.2f), so its line must come from the call itself and not from
    // the end of the delay.
    Engine::Trace::Close();
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const auto opened = text.find(R"("e":"window","path":"Canvas/Panel","open":true)");
    const auto closed = text.find(R"("e":"window","path":"Canvas/Panel","open":false)");
    EXPECT_NE(opened, std::string::npos) << text;
    EXPECT_NE(closed, std::string::npos) << text;
    EXPECT_LT(opened, closed);
    std::remove(path.c_str());
}

// Runs in one process attach the recorder one after the other: a detached one writes nothing, and a
// second attachment does not double the lines.
TEST_F(WindowTest, WindowLinesFollowTheRecorderAttachment) {
    const std::string path = ::testing::TempDir() + "window_trace_attach.jsonl";
    ASSERT_TRUE(Engine::Trace::Open(path));
    {
        const Engine::Connections recorder = Scripts::Tools::TraceRecorder::WatchClassEvents();
        window->Open();
    }
    // Falls between two attachments and must leave no line: of three calls, only the two openings
    // are expected.
    window->Close();
    {
        const Engine::Connections recorder = Scripts::Tools::TraceRecorder::WatchClassEvents();
        window->Open();
    }
    Engine::Trace::Close();
    std::ifstream in(path);
    std::vector<std::string> lines;
    // Cuts off whatever precedes the "e" key, so only the event, path and state are compared.
    for (std::string line; std::getline(in, line);)
        if (line.find(R"("e":"window")") != std::string::npos)
            lines.push_back(line.substr(line.find(R"("e":)")));
    EXPECT_EQ(lines, (std::vector<std::string>{R"("e":"window","path":"Canvas/Panel","open":true})",
                                               R"("e":"window","path":"Canvas/Panel","open":true})"}));
    std::remove(path.c_str());
}

TEST_F(WindowTest, CloseButtonClosesAnOpenWindowOnlyAndIgnoresTapsWithoutOne) {
    Engine::Button* button = MakeButton("Close", object);
    button->gameObject().AddComponent<UI::WindowCloseButton>();
    window->Open();
    Frames(30);
    ASSERT_TRUE(button->Click());
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(events, "OC");
    Frames(10);
    // About 0.5. A fade started again by the second click would give 0.95 on the next frame and
    // fail the comparison.
    const float fading = group->GetAlpha();
    // The group no longer allows clicks, and a click from code must not restart the fade either.
    group->interactable = true;
    button->Click();
    EXPECT_EQ(events, "OC");
    Frames(1);
    EXPECT_LT(group->GetAlpha(), fading);

    // Has no window above it; the click is still accepted and simply closes nothing.
    Engine::Button* orphan = MakeButton("Orphan", nullptr);
    orphan->gameObject().AddComponent<UI::WindowCloseButton>();
    EXPECT_TRUE(orphan->Click());
}

class WindowPopUpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        element = Make("Content", object);
        // Neither coordinate is zero, so a slide that ignored the resting height or reset x would
        // show.
        element->transform().SetLocalPosition({5.0f, 100.0f, 0.0f});
        popUp = element->AddComponent<UI::WindowPopUpAnimation>();
    }
    float Y() const { return element->transform().localPosition().y; }

    Engine::GameObject* element = nullptr;
    UI::WindowPopUpAnimation* popUp = nullptr;
};

TEST_F(WindowPopUpTest, StaysWhereTheSceneHadItUntilTheWindowFirstChanges) {
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
}

TEST_F(WindowPopUpTest, SlidesInWithinATenthOfASecondLongBeforeTheFadeEnds) {
    window->Open();
    Frames(1);
    // The slide starts 30 below the resting place and takes 6 frames, so the first one covers a
    // sixth of the way: 100 - 25 = 75.
    EXPECT_NEAR(Y(), 100.0f - 30.0f * (1.0f - 1.0f / 6.0f), 1e-3f);
    EXPECT_FLOAT_EQ(element->transform().localPosition().x, 5.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FALSE(popUp->IsAnimating());
    // After 6 frames the fade has only reached about 0.3.
    EXPECT_LT(group->GetAlpha(), 0.5f);
}

TEST_F(WindowPopUpTest, SlidesOutAndStaysBelowItsRestingPlace) {
    window->Open();
    Frames(10);
    window->Close();
    Frames(10);
    // 100 - 30: the content stays at the lower end and does not return to its place once hidden.
    EXPECT_FLOAT_EQ(Y(), 70.0f);
    EXPECT_FALSE(popUp->IsAnimating());
}

// Pop-ups mostly open over a frozen game: the slide runs on real time, as the fade does.
TEST_F(WindowPopUpTest, SlidesInWhileTheGameIsFrozenAsTheWindowFades) {
    world.SetTimeScale(0.0f);
    window->Open();
    Frames(10);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FALSE(popUp->IsAnimating());
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 1e-3f);
}

TEST_F(WindowPopUpTest, StopsListeningWhenDestroyed) {
    world.Destroy(element);
    Frames(1);
    // The one handler left is the fixture's own, so the animation has removed its subscription.
    // Opening and closing afterwards runs the events without it.
    EXPECT_EQ(window->Opened.HandlerCount(), 1u);
    EXPECT_EQ(window->Closed.HandlerCount(), 1u);
    window->Open();
    window->Close();
    Frames(1);
}

}  // namespace
}  // namespace Scripts::UiTest
