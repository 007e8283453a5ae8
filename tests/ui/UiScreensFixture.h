/*
 * Test base that runs UI components in a real world without a game loop: a test builds objects
 * under the canvas, then moves time on itself with Frames or Tap. SetUp registers the types first,
 * then points the static input, screen and prefs at known state, and creates objects last, once
 * the injector and container are ready. TearDown undoes the static parts, because input and prefs
 * outlive the fixture and would carry over into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/FrameTypes.h"
#include "localisation/LocalisationTypes.h"
#include "platform/container/Container.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "puzzle/PuzzleTypes.h"
#include "shared/SharedTypes.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "ui/UiTypes.h"

namespace Scripts::UiTest {

// A world with an event system, a canvas, a settings store in memory and a container whose
// registrations fill the Construct of every component created; frames last 1/60 s of real time.
class UiScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterUiTypes();
        Scripts::RegisterSharedTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterLocalisationTypes();
        Scripts::RegisterPuzzleTypes();
        Scripts::RegisterUiTypes();
        Engine::Input::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::PlayerPrefs::SetStore(&store);
        // Set before the first AddComponent below, so the event system and canvas pass through it
        // too. A type with no injector is left as constructed.
        world.SetInjector([this](Engine::Component& component) {
            if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(component)))
                (*inject)(component, container);
        });
        container.RegisterInstance<Pause::IPauseService>(&pause.service);
        world.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // Components go first, while the store and container they may use still exist.
        world.Clear();
        // The static must not keep a pointer to a member that dies with this fixture.
        Engine::PlayerPrefs::SetStore(nullptr);
        Engine::Input::Reset();
    }

    Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        // Without a parent the object goes under the canvas, so SetUp must have run.
        return world.CreateObject(name, &(parent ? parent : canvas)->transform());
    }
    // A full-screen tappable button under parent.
    Engine::Button* MakeButton(const std::string& name, Engine::GameObject* parent) {
        Engine::GameObject* o = Make(name, parent);
        auto* rt = o->AddComponent<Engine::RectTransform>();
        // Anchors on opposite corners with no size offset stretch the button over its whole
        // parent.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        o->AddComponent<Engine::Image>();
        return o->AddComponent<Engine::Button>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Input::BeginFrame();
            world.Step(1.0f / 60.0f);
        }
    }
    // Pointer down on one frame and up on the next at a screen point, as scripted taps do.
    void Tap(float x = 540.0f, float y = 960.0f) {
        // Each half of the tap needs its own step; setting down and up before a single step would
        // leave only the release to see.
        Engine::Input::BeginFrame();
        Engine::Input::SetPointer(true, x, y);
        world.Step(1.0f / 60.0f);
        Engine::Input::BeginFrame();
        Engine::Input::SetPointer(false, x, y);
        world.Step(1.0f / 60.0f);
    }

    // SQLite keeps this database in memory only, so each test starts with no saved settings.
    Engine::SqlitePrefsStore store{":memory:"};
    TestSupport::StandalonePause pause;
    Engine::Container container;
    // Declared after the container so that it is destroyed before it: the injector reads the
    // container through this.
    Engine::World world;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace Scripts::UiTest
