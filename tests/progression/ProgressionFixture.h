#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/FrameTypes.h"
#include "frame/gameloop/PlayerLoop.h"
#include "frame/gameloop/PlayerLoopInstaller.h"
#include "frame/stages/StagesService.h"
#include "localisation/LocalisationTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/container/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/scene/World.h"
#include "progression/ProgressionTypes.h"
#include "progression/gold/GoldInstaller.h"
#include "progression/gold/GoldService.h"
#include "progression/unlockables/UnlockablesInstaller.h"
#include "progression/unlockables/UnlockablesService.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "shared/SharedTypes.h"
#include "tests/frame/fixture/ShippedCoreFixture.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/localisation/FakeTranslationService.h"
#include "ui/UiTypes.h"

namespace ProgressionTest {

// Stand-ins for the puzzle's pick-up and clearing events, which gold earns from in play.
class FakeCollecting final : public Scripts::Collecting::ICollectingService {
public:
    const std::vector<Scripts::Tile::TileView*>& CollectedTiles() const override { return tiles; }
    Engine::EventView<Scripts::Tile::TileView&> OnCollected() override { return collected; }
    std::vector<Scripts::Tile::TileView*> tiles;
    Engine::Event<Scripts::Tile::TileView&> collected;
};
class FakeMatching final : public Scripts::Matching::IMatchingService {
public:
    Scripts::Matching::MatchMap GetMatches() const override { return {}; }
    Engine::EventView<> OnFinished() override { return finished; }
    Engine::EventView<> OnCollected() override { return passCollected; }
    Engine::EventView<const std::string&, const std::vector<int>&> OnGroupCleared() override {
        return cleared;
    }
    Engine::Event<> finished;
    Engine::Event<> passCollected;
    Engine::Event<const std::string&, const std::vector<int>&> cleared;
};

// A world with settings in memory, a catalogue of stages and the loop, stage flow and gold service
// composed as the installers bind them. Configs are plain members so that a test can tune them
// before Compose(); PlayerPrefs writes made before Compose() act as a previous run.
class ProgressionFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerPrefs::SetStore(&prefs()); }
    void TearDown() override {
        world.Clear();
        Engine::PlayerPrefs::SetStore(nullptr);
    }

    // Ends this run: the world and the services go; the settings stay unless wiped, as after a
    // restart of the game (or a fresh install).
    void Restart(bool wipeSettings) {
        world.Clear();
        container = std::make_unique<Engine::Container>();
        if (wipeSettings) {
            _prefs = std::make_unique<Engine::SqlitePrefsStore>(":memory:");
            Engine::PlayerPrefs::SetStore(_prefs.get());
        }
        stages.clear();
        stageConfigs.clear();
        stagesService = nullptr;
        gold = nullptr;
        // Fresh event sources: the old ones still hold the handlers of the services just dropped.
        collecting = std::make_unique<FakeCollecting>();
        matching = std::make_unique<FakeMatching>();
        unlockables = nullptr;
    }
    Engine::SqlitePrefsStore& prefs() { return *_prefs; }

    // Binds loop, stages (three configs) and gold; the unlockables too when withUnlockables.
    void Compose(bool withUnlockables = false) {
        for (int i = 0; i < 3; ++i) {
            stageConfigs.push_back(std::make_unique<Scripts::Stages::StageConfig>());
            stageConfigs.back()->SetIdentity("Stage" + std::to_string(i), "");
            stages.push_back(stageConfigs.back().get());
        }
        container->RegisterInstance<Scripts::Translation::ITranslationService>(&translation);
        container->RegisterInstance<Scripts::Collecting::ICollectingService>(collecting.get());
        container->RegisterInstance<Scripts::Matching::IMatchingService>(matching.get());
        // The game's installers over this fixture's configs, in the shipped core scene's order.
        Scripts::GameLoop::PlayerLoopInstaller loopInstaller;
        Scripts::Gold::GoldInstaller goldInstaller;
        goldInstaller.config = &goldConfig;
        Scripts::Unlockables::UnlockablesInstaller unlockablesInstaller;
        unlockablesInstaller.config = &unlockablesConfig;
        std::vector<std::string> names{"PlayerLoopInstaller", "StagesInstaller", "GoldInstaller"};
        if (withUnlockables)
            names.push_back("UnlockablesInstaller");
        for (const std::string& name : ShippedCore::InShippedOrder(names)) {
            if (name == "PlayerLoopInstaller") {
                loopInstaller.InstallBindings(*container);
                TestSupport::BindPause(*container, pauseConfig);
            } else if (name == "StagesInstaller") {
                container->Bind<Scripts::Stages::IStagesService, Scripts::Stages::StagesService>(
                    Engine::Creation::OnFirstRequest);
                container->RegisterInstance<Scripts::Stages::StageList>(&stages);
            } else if (name == "GoldInstaller") {
                goldInstaller.InstallBindings(*container);
            } else {
                unlockablesInstaller.InstallBindings(*container);
            }
        }
        container->CreateEagerServices();
        stagesService = &container->Resolve<Scripts::Stages::IStagesService>();
        gold = &container->Resolve<Scripts::Gold::IGoldService>();
        if (withUnlockables)
            unlockables = &static_cast<Scripts::Unlockables::UnlockablesService&>(
                container->Resolve<Scripts::Unlockables::IUnlockablesService>());
    }

    // Scene components added from now on get their services from the container, as in the game.
    void InstallInjector() {
        Engine::RegisterPlatformTypes();
        Scripts::RegisterSharedTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterLocalisationTypes();
        Scripts::RegisterPuzzleTypes();
        Scripts::RegisterUiTypes();
        Scripts::RegisterProgressionTypes();
        world.SetInjector([this](Engine::Component& component) {
            if (const auto* inject = Engine::TypeRegistry::Instance().FindInjector(typeid(component)))
                (*inject)(component, *container);
        });
    }

    // The templates of the test data (a shop widget, a strip marker), loaded once per test.
    Engine::AssetDatabase& Templates() {
        if (!_templates) {
            InstallInjector();
            _templates = std::make_unique<Engine::AssetDatabase>(std::string(TILETUBE_TEST_DIR) +
                                                                 "/progression/fixture");
            Engine::DataErrors errors;
            _templates->LoadAll(errors);
            EXPECT_TRUE(errors.empty()) << errors.Joined();
        }
        return *_templates;
    }

    // Adds items to the catalogue, in both display and unlock order.
    void AddItems(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            items.push_back(std::make_unique<Scripts::Unlockables::UnlockableConfig>());
            items.back()->id = id;
            items.back()->SetIdentity("Item_" + id, "");
            items.back()->storeImage.path = "sprites/" + id + ".png";
            unlockablesConfig.unlockables.push_back(items.back().get());
            unlockablesConfig.unlockablesOrder.push_back(items.back().get());
        }
    }
    Scripts::Unlockables::UnlockableConfig& Item(const std::string& id) {
        for (auto& item : items)
            if (item->id == id)
                return *item;
        throw std::runtime_error("no item " + id);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60.0f);
    }
    // Spawns, starts and finishes the current stage.
    void PlayStage(bool success) {
        stagesService->SpawnCurrentStage();
        stagesService->StartCurrentStage();
        if (success)
            stagesService->FinishStageSuccess(0);
        else
            stagesService->FinishStageFailure(0);
    }

    std::unique_ptr<Engine::SqlitePrefsStore> _prefs = std::make_unique<Engine::SqlitePrefsStore>(":memory:");
    Engine::World world;
    std::unique_ptr<Engine::AssetDatabase> _templates;
    Scripts::Pause::PauseConfig pauseConfig;  // before the container: the service keeps it
    std::unique_ptr<Engine::Container> container = std::make_unique<Engine::Container>();
    std::vector<std::unique_ptr<Scripts::Stages::StageConfig>> stageConfigs;
    Scripts::Stages::StageList stages;
    Scripts::LocalisationTest::FakeTranslationService translation;
    Scripts::Gold::GoldConfig goldConfig;
    std::unique_ptr<FakeCollecting> collecting = std::make_unique<FakeCollecting>();
    std::unique_ptr<FakeMatching> matching = std::make_unique<FakeMatching>();
    Scripts::Unlockables::UnlockablesConfig unlockablesConfig;
    std::vector<std::unique_ptr<Scripts::Unlockables::UnlockableConfig>> items;
    Scripts::Stages::IStagesService* stagesService = nullptr;
    Scripts::Gold::IGoldService* gold = nullptr;
    Scripts::Unlockables::UnlockablesService* unlockables = nullptr;
};

}  // namespace ProgressionTest
