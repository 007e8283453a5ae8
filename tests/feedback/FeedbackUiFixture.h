#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "feedback/FeedbackTypes.h"
#include "platform/container/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"

namespace Scripts::FeedbackTest {

// A world with a canvas, a settings store in memory and a container that fills the Construct of every
// component created, as the game's composition does for scene components.
class FeedbackUiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterUiTypes();
        Scripts::RegisterFeedbackTypes();
        Engine::PlayerPrefs::SetStore(&store);
        world.SetInjector([this](Engine::Component& component) {
            if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(component)))
                (*inject)(component, *container);
        });
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        world.Clear();
        Engine::PlayerPrefs::SetStore(nullptr);
    }

    // A button object (image and button) under the canvas, left open for more components: the caller
    // adds them and then calls world.EndBuild(*object), so that fields are set before injection.
    Engine::GameObject* BeginButton(const std::string& name) {
        Engine::GameObject* o = world.CreateObject(name, &canvas->transform());
        world.BeginBuild(*o);
        o->AddComponent<Engine::Image>();
        o->AddComponent<Engine::Button>();
        return o;
    }

    Engine::SqlitePrefsStore store{":memory:"};
    std::unique_ptr<Engine::Container> container = std::make_unique<Engine::Container>();
    Engine::World world;
    Engine::GameObject* canvas = nullptr;
};

// The pictures a toggle is given, so a test can tell which one shows.
struct TogglePictures {
    Engine::SpriteRef on{{"on.png"}};
    Engine::SpriteRef off{{"off.png"}};
    Engine::SpriteRef buttonOn{{"button_on.png"}};
    Engine::SpriteRef buttonOff{{"button_off.png"}};

    template <class T>
    void Give(T& toggle) const {
        toggle.activeSprite = on;
        toggle.inactiveSprite = off;
        toggle.activeButtonSprite = buttonOn;
        toggle.inactiveButtonSprite = buttonOff;
    }
};

}  // namespace Scripts::FeedbackTest
