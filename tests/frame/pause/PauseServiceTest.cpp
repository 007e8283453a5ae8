#include "frame/pause/PauseService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "feedback/audio/MusicService.h"
#include "localisation/tutorial/TutorialConfig.h"
#include "localisation/tutorial/TutorialService.h"
#include "localisation/tutorial/TutorialStateConfig.h"
#include "platform/app/Interruptions.h"
#include "platform/core/Time.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/QuorCore.h"
#include "platform/ui/CanvasGroup.h"
#include "publisher/ads/AdsService.h"
#include "shared/ui/Window.h"
#include "tests/ball_run/BallRunFixture.h"
#include "ui/ui/PausePlayWhileOpen.h"

namespace BallRunTest {
namespace {

using Scripts::Pause::IPauseService;
using Scripts::Pause::PauseReason;

constexpr int kCardStage = 5;  // the tutorial step's stage id, never started by these tests

// The ball run composed as the game composes it, with the owners of the pause reasons around it:
// the three pausing windows, the tutorial, the adverts (through the SDK's pause request) and the
// platform's interruptions. Each owner is driven the way the game drives it.
class PauseFixture : public BallRunFixture {
protected:
    void SetUp() override {
        BallRunFixture::SetUp();
        Engine::Interruptions::Reset();
        Engine::Quor::LocalSdk::Reset();
    }
    void TearDown() override {
        connections.Clear();
        windows.clear();
        world.Clear();
        tutorial.reset();
        ads.reset();
        music.reset();
        Engine::Interruptions::Reset();
        Engine::Quor::LocalSdk::Reset();
        BallRunFixture::TearDown();
    }

    IPauseService& pause() { return container.Resolve<IPauseService>(); }

    void Build(float countdown = 0.0f) {
        Compose();
        pauseConfig.resumeCountdown = countdown;
        music = std::make_unique<Scripts::Audio::MusicService>();
        music->Construct(musicConfig, stagesService(), pause());
        ads = std::make_unique<Scripts::Ads::AdsService>();
        ads->Construct(stagesService(), pause());
        // One step that freezes the game, shown at once, without views of its own; armed by hand (its
        // stage is not the one played).
        step.stageId = kCardStage;
        step.startDelay = 0.0f;
        step.pauseGame = true;
        tutorialConfig.states = {&step};
        tutorial = std::make_unique<Scripts::Tutorial::TutorialService>();
        tutorial->Construct(tutorialConfig, stagesService(), pause(), loop());
        windows.push_back(MakeWindow("Quit", PauseReason::QuitWindow));
        windows.push_back(MakeWindow("Settings", PauseReason::SettingsWindow));
        windows.push_back(MakeWindow("Shop", PauseReason::ShopWindow));
        windows.push_back(MakeWindow("Assists", PauseReason::AssistsWindow));
        connections.Add(pause().OnPausedChanged(), [this](bool paused) {
            if (!paused)
                ++resumes;
        });
    }

    Scripts::GameLoop::IPlayerLoop& loop() { return container.Resolve<Scripts::GameLoop::IPlayerLoop>(); }

    Scripts::UI::Window* MakeWindow(const std::string& name, PauseReason reason) {
        Engine::GameObject* o = world.CreateObject(name);
        o->AddComponent<Engine::CanvasGroup>();
        auto* window = o->AddComponent<Scripts::UI::Window>();
        window->popUp = true;
        auto* holder = o->AddComponent<Scripts::UI::PausePlayWhileOpen>();
        holder->reason = reason;
        holder->Construct(stagesService(), pause());
        return window;
    }

    // How each reason's owner opens and closes it in the game.
    struct Owner {
        const char* name;
        std::function<void(PauseFixture&)> open;
        std::function<void(PauseFixture&)> close;
    };
    static const std::vector<Owner>& Owners() {
        static const std::vector<Owner> owners = {
            {"quitWindow", [](PauseFixture& f) { f.windows[0]->Open(); },
             [](PauseFixture& f) { f.windows[0]->Close(); }},
            {"settingsWindow", [](PauseFixture& f) { f.windows[1]->Open(); },
             [](PauseFixture& f) { f.windows[1]->Close(); }},
            {"shopWindow", [](PauseFixture& f) { f.windows[2]->Open(); },
             [](PauseFixture& f) { f.windows[2]->Close(); }},
            {"assistsWindow", [](PauseFixture& f) { f.windows[3]->Open(); },
             [](PauseFixture& f) { f.windows[3]->Close(); }},
            {"tutorialCard",
             [](PauseFixture& f) {
                 f.tutorial->CheckTutorialForLevel(kCardStage);
                 f.tutorial->HandleTutorialDelay();
             },
             [](PauseFixture& f) { f.tutorial->EndTutorial(); }},
            {"advert", [](PauseFixture&) { Engine::Quor::QuorCore::PauseGameMusicEvent.Raise(true); },
             [](PauseFixture&) { Engine::Quor::QuorCore::PauseGameMusicEvent.Raise(false); }},
            {"minimised",
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::Minimised, true); },
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::Minimised, false); }},
            {"pageHidden",
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::PageHidden, true); },
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::PageHidden, false); }},
            {"sideways",
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::Sideways, true); },
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::Sideways, false); }},
            {"contextLost",
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::ContextLost, true); },
             [](PauseFixture&) { Engine::Interruptions::Set(Engine::Interruption::ContextLost, false); }},
        };
        return owners;
    }

    // A frame with the finger held and moved a little, to and fro.
    void Drag() {
        dragX += (++drags % 2) ? 40.0f : -40.0f;
        Step(true, dragX, 900.0f);
    }

    // While something is held: game time stands, the music is held, the reason is on, a drag moves
    // neither the ball nor the camera.
    void ExpectFrozen(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(pause().IsPaused());
        EXPECT_TRUE(music->IsMusicPaused());
        const Vector3 ballAt = ballView().transformCached->position();
        const Vector3 cameraAt = rig().positionTransform->position();
        for (int i = 0; i < 3; ++i)
            Drag();
        EXPECT_EQ(ballView().transformCached->position(), ballAt);
        EXPECT_EQ(rig().positionTransform->position(), cameraAt);
    }

    Scripts::Audio::MusicConfig musicConfig;
    Scripts::Tutorial::TutorialStateConfig step;
    Scripts::Tutorial::TutorialConfig tutorialConfig;
    std::unique_ptr<Scripts::Audio::MusicService> music;
    std::unique_ptr<Scripts::Ads::AdsService> ads;
    std::unique_ptr<Scripts::Tutorial::TutorialService> tutorial;
    std::vector<Scripts::UI::Window*> windows;
    Engine::Connections connections;
    int resumes = 0;
    float dragX = 540.0f;
    int drags = 0;
};

TEST_F(PauseFixture, EveryPairOfReasonsInEitherOrderHoldsPlayUntilTheLastGoesAndResumesItOnce) {
    Build();
    stagesService().StartCurrentStage();
    const auto& owners = Owners();
    for (std::size_t a = 0; a < owners.size(); ++a)
        for (std::size_t b = 0; b < owners.size(); ++b) {
            if (a == b)
                continue;
            for (bool lastOpenedClosesFirst : {false, true}) {
                const Owner& first = owners[a];
                const Owner& second = owners[b];
                const Owner& closedFirst = lastOpenedClosesFirst ? second : first;
                const Owner& closedLast = lastOpenedClosesFirst ? first : second;
                SCOPED_TRACE(std::string("open ") + first.name + ", open " + second.name + ", close " +
                             closedFirst.name + ", close " + closedLast.name);
                // The finger is down and steering when the first pause comes.
                dragX = 540.0f;
                Step(true, dragX, 900.0f);
                Drag();
                resumes = 0;
                first.open(*this);
                Step(true, dragX, 900.0f);
                ExpectFrozen(std::string("after opening ") + first.name);
                second.open(*this);
                ExpectFrozen(std::string("after opening ") + second.name);
                closedFirst.close(*this);
                ExpectFrozen(std::string("after closing ") + closedFirst.name);
                EXPECT_EQ(resumes, 0);
                closedLast.close(*this);
                EXPECT_EQ(resumes, 1);
                EXPECT_FALSE(pause().IsPlayHeld());
                EXPECT_FALSE(music->IsMusicPaused());
                EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
                // Play goes on: the ball rolls on from where it stood (the finger still held moves it
                // nowhere), and a slide steers it again.
                const Vector3 before = ballView().transformCached->position();
                Step(true, dragX, 900.0f);
                EXPECT_GT(ballView().transformCached->position().z, before.z);
                EXPECT_NEAR(ballView().transformCached->position().x, before.x, 1e-4f);
                Step(true, dragX + (before.x > 0.0f ? -400.0f : 400.0f), 900.0f);
                EXPECT_GT(std::abs(ballView().transformCached->position().x - before.x), 0.5f);
                Step();
            }
        }
}

TEST_F(PauseFixture, AfterAPauseInPlayTheCountdownHoldsPlayForItsSecondsOfRealTime) {
    Build(0.5f);
    stagesService().StartCurrentStage();
    windows[0]->Open();
    Step();
    windows[0]->Close();
    // Closed: the countdown holds play for 0.5 s of real time, 30 frames, while game time stands.
    EXPECT_TRUE(pause().IsHeld(PauseReason::Countdown));
    EXPECT_FLOAT_EQ(pause().CountdownRemaining(), 0.5f);
    const float z = ballView().transformCached->position().z;
    for (int i = 0; i < 29; ++i)
        Step();
    EXPECT_TRUE(pause().IsPaused());
    EXPECT_EQ(ballView().transformCached->position().z, z);
    EXPECT_EQ(resumes, 0);
    Step();
    EXPECT_FALSE(pause().IsPlayHeld());
    EXPECT_EQ(resumes, 1);
    Step();
    EXPECT_GT(ballView().transformCached->position().z, z);

    // Outside play there is no countdown: an advert over the menu lets go at once.
    stagesService().FinishStageFailure(0.0f);
    Engine::Quor::QuorCore::PauseGameMusicEvent.Raise(true);
    Engine::Quor::QuorCore::PauseGameMusicEvent.Raise(false);
    EXPECT_FALSE(pause().IsPlayHeld());
}

TEST_F(PauseFixture, TheStageNeitherStartsNorResolvesWhilePlayIsHeld) {
    Build();
    std::vector<std::string> finished;
    connections.Add(stagesService().OnStageFinished(),
                    [&finished](int, bool won) { finished.push_back(won ? "won" : "lost"); });

    // No start under a pause.
    windows[0]->Open();  // outside play the window holds nothing...
    EXPECT_FALSE(pause().IsPlayHeld());
    windows[0]->Close();
    Engine::Interruptions::Set(Engine::Interruption::Sideways, true);
    stagesService().StartCurrentStage();
    EXPECT_FALSE(stagesService().IsPlaying());
    Engine::Interruptions::Set(Engine::Interruption::Sideways, false);
    stagesService().StartCurrentStage();
    ASSERT_TRUE(stagesService().IsPlaying());

    // A crash's wait holds play but not time; a window over it keeps the result back until it closes,
    // however long the wait itself was.
    stagesService().FinishStageFailure(0.5f);
    EXPECT_TRUE(pause().IsHeld(PauseReason::FinishWait));
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(music->IsMusicPaused());
    Step();
    windows[1]->Open();
    EXPECT_TRUE(pause().IsHeld(PauseReason::SettingsWindow));
    for (int i = 0; i < 90; ++i)
        Step();
    EXPECT_TRUE(finished.empty());
    windows[1]->Close();
    for (int i = 0; i < 27; ++i)
        Step();
    EXPECT_TRUE(finished.empty());  // the wait runs on from where the window stopped it: 29 frames
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_EQ(finished, std::vector<std::string>{"lost"});
    EXPECT_FALSE(pause().IsPlayHeld());

    // A finish asked for while play is held waits for the last reason, then resolves at once.
    stagesService().SpawnCurrentStage();
    stagesService().StartCurrentStage();
    tutorial->CheckTutorialForLevel(kCardStage);
    tutorial->HandleTutorialDelay();
    ASSERT_TRUE(pause().IsHeld(PauseReason::TutorialCard));
    stagesService().FinishStageSuccess(0.0f);
    Step();
    EXPECT_EQ(finished.size(), 1u);
    tutorial->EndTutorial();
    Step();
    EXPECT_EQ(finished, (std::vector<std::string>{"lost", "won"}));
}

}  // namespace
}  // namespace BallRunTest
