/*
 * Runs the tutorial service on a simulated 60 frames per second and checks when its steps show,
 * freeze game time and end. A test queues its steps with State, then calls Compose, which binds
 * the services, builds the scene and runs one frame, and after that starts the current stage. From
 * then on time moves through Step alone, so a delay in seconds can be checked as a number of
 * frames. The windows write their opening and closing into a shared log, which StepUntilLogged
 * watches.
 */
#include "localisation/tutorial/TutorialService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/FrameTypes.h"
#include "frame/gameloop/PlayerLoop.h"
#include "frame/stages/StagesService.h"
#include "localisation/LocalisationTypes.h"
#include "localisation/tutorial/FinishTutorialButton.h"
#include "localisation/tutorial/TutorialPopUp.h"
#include "localisation/tutorial/TutorialWindow.h"
#include "platform/container/Container.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "puzzle/PuzzleTypes.h"
#include "shared/SharedTypes.h"
#include "shared/ui/Window.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/localisation/FakeTranslationService.h"
#include "ui/UiTypes.h"

using Scripts::Tutorial::TutorialStateConfig;

namespace {

// The stage flow and the tutorial service composed as in the game, with a tutorial window, a
// pop-up and a finish button in the scene, and a log of what opened and closed.
class TutorialTest : public ::testing::Test {
protected:
    // PlayerPrefs keeps a pointer to the fixture's store. The store is an in-memory SQLite
    // database, so no saved progress passes from one test to the next.
    void SetUp() override { Engine::PlayerPrefs::SetStore(&prefs); }
    void TearDown() override {
        // The members are destroyed in reverse order, which would take the container before the
        // world. Clearing the world here lets its components go while the services injected into
        // them still exist.
        world.Clear();
        Engine::PlayerPrefs::SetStore(nullptr);
    }

    // Adds one step to the end of the config, so the order of the calls is the order of the steps.
    // Ids count from 1: the first call makes "step1" with the title "step1 title", which is how a
    // test can tell whose text is on screen.
    TutorialStateConfig* State(int stageId, float delay, bool window, bool popUp, bool pause = true) {
        states.push_back(std::make_unique<TutorialStateConfig>());
        TutorialStateConfig& s = *states.back();
        s.id = "step" + std::to_string(states.size());
        s.stageId = stageId;
        s.startDelay = delay;
        s.showWindow = window;
        s.showPopUp = popUp;
        s.pauseGame = pause;
        s.windowTitle = s.id + " title";
        s.windowBody = s.id + " body";
        s.popUpText = s.id + " pop-up";
        // The config holds plain pointers. The states are allocated one by one, so these pointers
        // stay valid when the owning vector grows.
        config.states.push_back(&s);
        return &s;
    }

    // Needs a container without bindings, and the steps already added. Without views the services
    // run the same, but the scene has no window, pop-up or button, and the label pointers are not
    // set.
    void Compose(bool withViews = true) {
        stageA.SetIdentity("StageA", "");
        stageB.SetIdentity("StageB", "");
        stages = {&stageA, &stageB};
        container->Bind<Scripts::GameLoop::IPlayerLoop, Scripts::GameLoop::PlayerLoop>(
            Engine::Creation::Eager);
        TestSupport::BindPause(*container, pauseConfig);
        container->Bind<Scripts::Stages::IStagesService, Scripts::Stages::StagesService>(
            Engine::Creation::OnFirstRequest);
        container->RegisterInstance<Scripts::Stages::StageList>(&stages);
        container->RegisterInstance<Scripts::Tutorial::TutorialConfig>(&config);
        container->RegisterInstance<Scripts::Translation::ITranslationService>(&translation);
        container->Bind<Scripts::Tutorial::ITutorialService, Scripts::Tutorial::TutorialService>(
            Engine::Creation::Eager);
        // Comes after the last binding, because the eager services are built here and must find
        // what they depend on.
        container->CreateEagerServices();
        stagesService = &container->Resolve<Scripts::Stages::IStagesService>();
        // The cast relies on the binding above, which names TutorialService as the implementation.
        tutorial = &static_cast<Scripts::Tutorial::TutorialService&>(
            container->Resolve<Scripts::Tutorial::ITutorialService>());
        // The injector below finds a component's injection function by its type in the registry,
        // so the types are registered before the first object is created.
        Engine::RegisterPlatformTypes();
        Scripts::RegisterSharedTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterLocalisationTypes();
        Scripts::RegisterPuzzleTypes();
        Scripts::RegisterUiTypes();
        // The container is looked up through the fixture at each call, so after a test replaces
        // it, new components get the new services. A component without a registered injector is
        // left as it is.
        world.SetInjector([this](Engine::Component& c) {
            if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(c)))
                (*inject)(c, *container);
        });
        if (withViews) {
            auto* w = MakeWindow("TutorialWindow");
            title = world.CreateObject("Title", &w->transform())->AddComponent<Engine::Text>();
            body = world.CreateObject("Body", &w->transform())->AddComponent<Engine::Text>();
            // Created by hand rather than with AddComponent, so that its labels are set before it
            // is attached. Attaching hands ownership to the object.
            auto* view = new Scripts::Tutorial::TutorialWindow();
            view->_title = title;
            view->_body = body;
            w->AttachComponent(std::unique_ptr<Engine::Component>(view));

            auto* p = MakeWindow("TutorialPopUp");
            popUpLabel = world.CreateObject("Label", &p->transform())->AddComponent<Engine::Text>();
            auto* popUp = new Scripts::Tutorial::TutorialPopUp();
            popUp->_label = popUpLabel;
            p->AttachComponent(std::unique_ptr<Engine::Component>(popUp));

            Engine::GameObject* b = world.CreateObject("Finish", &w->transform());
            finish = b->AddComponent<Engine::Button>();
            b->AddComponent<Scripts::Tutorial::FinishTutorialButton>();
        }
        Step();  // the first spawn
    }
    // The name is captured by value in both handlers: callers pass a literal, so the parameter
    // refers to a temporary string that is gone when the events fire.
    Engine::GameObject* MakeWindow(const std::string& name) {
        Engine::GameObject* o = world.CreateObject(name);
        o->AddComponent<Engine::CanvasGroup>();
        auto* window = o->AddComponent<Scripts::UI::Window>();
        connections.Add(window->Opened, [this, name] { log.push_back("open " + name); });
        connections.Add(window->Closed, [this, name] { log.push_back("close " + name); });
        return o;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60.0f);
    }
    // Frames until something is logged (at most limit); the number of frames stepped.
    int StepUntilLogged(int limit) {
        // Only growth during this call counts. An entry written earlier, say by a Click just
        // before, does not end the wait.
        const std::size_t before = log.size();
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (log.size() != before)
                return i;
        }
        return -1;
    }

    Engine::SqlitePrefsStore prefs{":memory:"};
    Engine::World world;
    Scripts::Pause::PauseConfig pauseConfig;  // before the container: the service keeps it
    std::unique_ptr<Engine::Container> container = std::make_unique<Engine::Container>();
    Scripts::Stages::StageConfig stageA, stageB;
    Scripts::Stages::StageList stages;
    Scripts::Tutorial::TutorialConfig config;
    Scripts::LocalisationTest::FakeTranslationService translation;
    // Owns the steps that config.states points at, so the config has to be emptied before this is.
    std::vector<std::unique_ptr<TutorialStateConfig>> states;
    Scripts::Stages::IStagesService* stagesService = nullptr;
    Scripts::Tutorial::TutorialService* tutorial = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* body = nullptr;
    Engine::Text* popUpLabel = nullptr;
    Engine::Button* finish = nullptr;
    std::vector<std::string> log;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(TutorialTest, StepsOfAStageShowAfterTheirDelaysAndFreezeTime) {
    State(0, 1.0f, true, false);
    State(0, 3.0f, false, true);
    Compose();
    EXPECT_TRUE(tutorial->IsFinished());
    stagesService->StartCurrentStage();
    // The tolerance of one frame allows for rounding when many steps of 1/60 s are added up.
    EXPECT_NEAR(StepUntilLogged(120), 60, 1);  // 1.0 s at 60 frames per second
    EXPECT_EQ(log, (std::vector<std::string>{"open TutorialWindow"}));
    EXPECT_EQ(title->text, "step1 title");
    EXPECT_EQ(body->text, "step1 body");
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Frozen: game time stands still, so no later step comes closer.
    Step(300);
    // 300 frames are 5 s of real time, well past the 2.0 s that separate the two steps, so a clock
    // still running would have opened the pop-up.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(finish->Click());  // the window fades on real time and is clickable
    EXPECT_EQ(log.back(), "close TutorialWindow");
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(StepUntilLogged(300), 120, 1);  // the difference of the two delays: 2.0 s
    EXPECT_EQ(log.back(), "open TutorialPopUp");
    EXPECT_EQ(popUpLabel->text, "step2 pop-up");
    tutorial->EndTutorial();
    EXPECT_EQ(log.back(), "close TutorialPopUp");
    EXPECT_EQ(tutorial->currentTutorial(), nullptr);
    EXPECT_FALSE(tutorial->tutorialPending());  // nothing follows
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

// Frames are the delay times 60, so 0.25 s gives 15. A step follows another only if it is the very
// next entry and belongs to the same stage: in the fifth case the entry of stage 1 stands between
// the two of stage 0 and ends the chain.
TEST_F(TutorialTest, WhichStepIsArmedAndWhen) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> states;  // stage id, delay
        int startedStage;
        int framesToFirst;  // -1: nothing shows
        bool secondFollows;
    } cases[] = {
        {"zero delay shows on the first tick", {{0, 0.0f}}, 0, 1, false},
        {"negative delay too", {{0, -2.0f}}, 0, 1, false},
        {"another stage's step is not armed", {{1, 0.5f}}, 0, -1, false},
        {"next entry of another stage arms nothing", {{0, 0.25f}, {1, 0.5f}}, 0, 15, false},
        {"same stage split by another: only the first", {{0, 0.25f}, {1, 0.5f}, {0, 1.0f}}, 0, 15, false},
        {"same stage in a row: the second follows", {{0, 0.25f}, {0, 0.25f}}, 0, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto [stage, delay] : c.states)
            State(stage, delay, false, true);
        Compose();
        stagesService->StartCurrentStage();
        const int frames = StepUntilLogged(200);
        if (c.framesToFirst < 0)
            EXPECT_EQ(frames, -1);
        else
            EXPECT_NEAR(frames, c.framesToFirst, 1);
        tutorial->EndTutorial();
        // In the last case both delays are 0.25 s, so the difference is zero and the second step
        // is due one frame after the first has ended.
        log.clear();
        // The step after it: with a zero delay difference it shows on the next tick.
        EXPECT_EQ(StepUntilLogged(200) == 1, c.secondFollows);
        // The order matters: first the components that use the services, then the services, then
        // the config's pointers, and last the steps they point at. Numbering starts again at
        // "step1" for the next case.
        world.Clear();
        container = std::make_unique<Engine::Container>();
        config.states.clear();
        states.clear();
        log.clear();
    }
}

TEST_F(TutorialTest, PauseWithoutWindowOrPopUpFreezesUntilEnded) {
    State(0, 0.0f, false, false, true);
    Compose(false);
    stagesService->StartCurrentStage();
    Step();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Compared exactly below, since a stopped clock adds nothing, not even a rounding error.
    const float before = Engine::Time::time();
    Step(30);
    EXPECT_EQ(Engine::Time::time(), before);
    tutorial->EndTutorial();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    Step();
    EXPECT_GT(Engine::Time::time(), before);
}

TEST_F(TutorialTest, EndingAStepBeforeItShowsSkipsItAndArmsTheNext) {
    State(0, 1.0f, true, false);
    State(0, 1.5f, false, true);
    Compose();
    stagesService->StartCurrentStage();
    Step(10);
    tutorial->EndTutorial();  // the first step never shows, and its closed window does not flash
    EXPECT_TRUE(log.empty());
    // The wait is the difference of the delays, 1.5 - 1.0 s, counted from the moment the first
    // step was ended. Counted from the start of the stage it would be 90 - 10 = 80 frames, past
    // the limit of 60.
    EXPECT_NEAR(StepUntilLogged(60), 30, 1);  // 0.5 s later the second does
    EXPECT_EQ(log, (std::vector<std::string>{"open TutorialPopUp"}));
    tutorial->EndTutorial();
    tutorial->EndTutorial();  // with no current step: nothing
    // The opening and closing of the pop-up; the second call to EndTutorial added nothing.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TutorialTest, AStepWhoseViewsWereRemovedDoesNotFreezeThePlay) {
    State(0, 0.0f, true, true, true);
    // The frame run inside Compose lets the views spawn before they are destroyed. That is the
    // difference from a scene that had none, where the same step does stop the clock.
    Compose();
    // The views switched off by a feature flag: placed, registered, then destroyed.
    world.Destroy(&title->transform().parent()->gameObject());
    world.Destroy(&popUpLabel->transform().parent()->gameObject());
    Step();
    stagesService->StartCurrentStage();
    Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(TutorialTest, AStepThatShowsNothingRegisteredOnlyPauses) {
    State(0, 0.0f, true, true, true);
    // The step asks for both views as well as the pause. With neither in the scene the pause still
    // applies and lasts until EndTutorial.
    Compose(false);  // no window, no pop-up in the scene
    stagesService->StartCurrentStage();
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    tutorial->EndTutorial();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
