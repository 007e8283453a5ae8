// The shipped core scene composed as the game composes it: the construction order, and with it the
// handler order of the shared events that decide outcomes, pinned against the game's written order
// (frame/gameloop/FrameOrder.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame/gameloop/FrameOrder.h"
#include "platform/app/HeadlessApplication.h"
#include "platform/audio/AudioDevice.h"
#include "platform/container/CompositionRoot.h"
#include "platform/container/Container.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/runtime/Device.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "tests/frame/fixture/ShippedCoreFixture.h"
#include "tests/puzzle/support/PuzzleWorld.h"

namespace {

// "Scripts::Holder::HolderService" -> "HolderService".
std::string ShortName(const std::string& name) {
    const auto at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

std::vector<std::string> ShortNames(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string& name : names)
        out.push_back(ShortName(name));
    return out;
}

// The written order, as the test compares it.
std::vector<std::string> WrittenOrder() {
    return {std::begin(Scripts::GameLoop::kConstructionOrder),
            std::end(Scripts::GameLoop::kConstructionOrder)};
}

// Composes a core scene in a world with headless devices and in-memory settings, as the game does.
class CoreComposition : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Device::Set(&_application, &_haptics, &_audio);
        Engine::PlayerPrefs::SetStore(&_prefs);
    }
    void TearDown() override {
        Engine::Tweens::KillAll(false);
        _world.reset();
        Engine::Device::Set(nullptr, nullptr, nullptr);
        Engine::PlayerPrefs::SetStore(nullptr);
    }
    // The shipped core scene, loaded as the boot scene loads it.
    std::vector<std::string> ComposeShippedCore() {
        _world = std::make_unique<Engine::World>();
        _world->SetSceneBuilder(&PuzzleTest::Data());
        EXPECT_TRUE(_world->LoadSceneAsync("Core"));
        _world->Step(1.0f / 60.0f);
        Engine::CompositionRoot* root = Engine::CompositionRoot::Current();
        if (!root || !root->container())
            return {};
        return ShortNames(root->container()->constructionOrder());
    }
    // The shipped installers in the given order, composed the way the composition root does.
    std::vector<std::string> ComposeInOrder(const std::vector<Engine::Installer*>& installers) {
        _world = std::make_unique<Engine::World>();
        _container = std::make_unique<Engine::Container>();
        for (Engine::Installer* installer : installers)
            installer->InstallBindings(*_container);
        Engine::Container* container = _container.get();
        _world->SetInjector([container](Engine::Component& component) {
            if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(component)))
                (*inject)(component, *container);
        });
        _container->CreateEagerServices();
        return ShortNames(_container->constructionOrder());
    }

private:
    Engine::HeadlessApplication _application;
    Engine::HeadlessHaptics _haptics{false};
    Engine::AudioDevice _audio{Engine::AudioDeviceMode::Headless};
    Engine::SqlitePrefsStore _prefs{":memory:"};
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::Container> _container;
};

std::ptrdiff_t IndexOf(const std::vector<std::string>& order, const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
}

TEST_F(CoreComposition, TheShippedCoreBuildsEveryServiceInTheWrittenOrder) {
    const std::vector<std::string> order = ComposeShippedCore();
    EXPECT_EQ(order, WrittenOrder());
    for (const Scripts::GameLoop::OrderedPair& pair : Scripts::GameLoop::kOrderSensitive) {
        SCOPED_TRACE(std::string(pair.first) + " before " + pair.second + ": " + pair.why);
        ASSERT_LT(IndexOf(order, pair.first), static_cast<std::ptrdiff_t>(order.size()));
        ASSERT_LT(IndexOf(order, pair.second), static_cast<std::ptrdiff_t>(order.size()));
        EXPECT_LT(IndexOf(order, pair.first), IndexOf(order, pair.second));
    }
}

// The collection handlers keep their order even when the data lists the puzzle installers the
// other way round: the order is the installers' explicit build-after, not the list's.
TEST_F(CoreComposition, CollectionHandlersKeepTheirOrderWhateverTheInstallerList) {
    std::vector<Engine::Installer*> installers = ShippedCore::Installers();
    const auto position = [&](const std::string& name) {
        return std::find_if(installers.begin(), installers.end(),
                            [&](const Engine::Installer* i) { return i->name() == name; });
    };
    // Goal, Checking, HolderSorting, Matching reversed in place.
    std::vector<std::string> puzzle = {"HolderSortingInstaller", "MatchingInstaller", "CheckingInstaller",
                                       "GoalInstaller"};
    std::vector<std::ptrdiff_t> slots;
    slots.reserve(puzzle.size());
    for (const std::string& name : puzzle)
        slots.push_back(position(name) - installers.begin());
    std::sort(slots.begin(), slots.end());
    std::vector<Engine::Installer*> reversed;
    for (auto it = puzzle.rbegin(); it != puzzle.rend(); ++it)
        reversed.push_back(*position(*it));
    for (std::size_t i = 0; i < slots.size(); ++i)
        installers[static_cast<std::size_t>(slots[i])] = reversed[i];

    const std::vector<std::string> order = ComposeInOrder(installers);
    const std::vector<std::string> handlers = {"MatchingService", "HolderSortingService", "CheckingService",
                                               "GoalService"};
    std::vector<std::string> seen;
    for (const std::string& name : order)
        if (std::find(handlers.begin(), handlers.end(), name) != handlers.end())
            seen.push_back(name);
    EXPECT_EQ(seen, handlers);
}

}  // namespace
