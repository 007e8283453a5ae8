#include "frame/stages/StagesService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/gameloop/PlayerLoop.h"
#include "frame/pause/IPauseService.h"
#include "frame/stages/StagesInstaller.h"
#include "platform/assets/AssetReload.h"
#include "platform/container/Container.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "tests/frame/fixture/StandalonePause.h"

using namespace Scripts;
using Scripts::Stages::StageConfig;
using Scripts::Stages::StageList;

namespace {

// A world with the loop and the stage service composed as the installers do, and a log of events.
class StagesFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerPrefs::SetStore(&prefs); }
    // The world is cleared while the settings store is still set. The global store pointer is then
    // reset, because it points at a member of this fixture.
    void TearDown() override {
        world.Clear();
        Engine::PlayerPrefs::SetStore(nullptr);
    }

    void Compose(int stageCount) {
        for (int i = 0; i < stageCount; ++i) {
            configs.push_back(std::make_unique<StageConfig>());
            configs.back()->SetIdentity("Stage" + std::to_string(i), "");
            stages.push_back(configs.back().get());
        }
        container.Bind<GameLoop::IPlayerLoop, GameLoop::PlayerLoop>(Engine::Creation::Eager);
        TestSupport::BindPause(container, pauseConfig);
        container.Bind<Stages::IStagesService, Stages::StagesService>(Engine::Creation::OnFirstRequest);
        container.RegisterInstance<StageList>(&stages);
        container.CreateEagerServices();
        service = &static_cast<Stages::StagesService&>(container.Resolve<Stages::IStagesService>());
        connections.Add(service->OnStageSpawned(), [this](int id, const StageConfig& c) {
            log.push_back("spawned " + std::to_string(id) + " " + c.name() +
                          " saved=" + std::to_string(prefs.GetInt("CurrentStage", -1)));
        });
        connections.Add(service->OnStageFinished(), [this](int id, bool success) {
            log.push_back("finished " + std::to_string(id) + (success ? " won" : " lost") +
                          " current=" + std::to_string(service->CurrentStageId()));
        });
        connections.Add(service->OnStageSkipped(),
                        [this](int id) { log.push_back("skipped " + std::to_string(id)); });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60.0f);
    }

    Engine::SqlitePrefsStore prefs{":memory:"};
    Engine::World world;
    Scripts::Pause::PauseConfig pauseConfig;  // before the container: the service keeps it
    Engine::Container container;
    std::vector<std::unique_ptr<StageConfig>> configs;
    StageList stages;
    Stages::StagesService* service = nullptr;
    std::vector<std::string> log;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

}  // namespace

TEST_F(StagesFixture, FirstSpawnComesOneFrameAfterCompositionAndCatalogueRepeats) {
    Compose(2);
    EXPECT_TRUE(log.empty());  // never during composition
    Step();
    ASSERT_EQ(log, (std::vector<std::string>{"spawned 0 Stage0 saved=-1"}));
    // With two configs the id goes from 0 to 1 to 2 over the two rounds. It is not wrapped itself;
    // only the lookup is, so id 2 gives config 0.
    for (int round = 0; round < 2; ++round) {
        service->StartCurrentStage();
        service->FinishStageSuccess(0);
        service->SpawnCurrentStage();
    }
    // After winning the last of two stages the id is 2 and the first config plays again.
    EXPECT_EQ(service->CurrentStageId(), 2);
    EXPECT_EQ(&service->CurrentStage(), stages[0]);
    EXPECT_EQ(prefs.GetInt("CurrentStage", -1), 2);
}

TEST_F(StagesFixture, StoredStageIsReadAtConstructionAndDamagedValuesStartOver) {
    struct Case {
        int stored;
        int expected;
    } cases[] = {{5, 5}, {-3, 0}};
    for (const Case& c : cases) {
        prefs.SetInt("CurrentStage", c.stored);
        Engine::Container k;
        StageList list = {nullptr};
        auto cfg = std::make_unique<StageConfig>();
        list[0] = cfg.get();
        k.Bind<GameLoop::IPlayerLoop, GameLoop::PlayerLoop>(Engine::Creation::Eager);
        Scripts::Pause::PauseConfig pauseConfigOfK;
        TestSupport::BindPause(k, pauseConfigOfK);
        k.Bind<Stages::IStagesService, Stages::StagesService>(Engine::Creation::OnFirstRequest);
        k.RegisterInstance<StageList>(&list);
        auto& s = k.Resolve<Stages::IStagesService>();
        EXPECT_EQ(s.CurrentStageId(), c.expected) << c.stored;
        EXPECT_EQ(&s.CurrentStage(), cfg.get());
        world.Clear();
    }
}

TEST_F(StagesFixture, DelayedSuccessWinsOverALaterFailure) {
    Compose(3);
    Step();
    service->StartCurrentStage();
    service->FinishStageSuccess(1.5f);
    service->FinishStageFailure(0.0f);
    // The waiting success holds the flags: the failure writes none of them (the ball, which rolls on
    // through a won finish, would stop for a stage that is then won).
    EXPECT_TRUE(service->IsSuccessful());
    EXPECT_TRUE(service->IsFinished());
    EXPECT_FALSE(service->IsPlaying());
    Step(89);  // 1.483 s
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(service->IsSuccessful());
    Step(2);
    EXPECT_TRUE(service->IsSuccessful());
    EXPECT_EQ(log.back(), "finished 0 won current=0");  // handlers still see the won stage
    EXPECT_EQ(service->CurrentStageId(), 1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(StagesFixture, OnlyTheFirstFinishRaisesAndNonPositiveDelaysFinishAtOnce) {
    Compose(3);
    Step();
    for (float delay : {0.0f, -2.0f}) {
        log.clear();
        service->SpawnCurrentStage();
        service->StartCurrentStage();
        service->FinishStageFailure(delay);
        service->FinishStageFailure(0);
        service->FinishStageSuccess(0);
        ASSERT_EQ(log.size(), 2u) << delay;  // the spawn and one finish
        EXPECT_EQ(log[1], "finished 0 lost current=0");
        EXPECT_FALSE(service->IsSuccessful());  // the lost stage stays lost
        EXPECT_TRUE(service->IsFinished());
    }
    EXPECT_EQ(prefs.GetInt("CurrentStage", -1), -1);  // a loss writes nothing
}

TEST_F(StagesFixture, SkipAnnouncesTheOldIdAndSpawnsTheNextAlreadySaved) {
    Compose(3);
    Step();
    log.clear();
    // The skip raises its event with the old id 0, then saves 1, then spawns stage 1, all within
    // this call and without a frame passing.
    service->SkipCurrentStage();
    EXPECT_EQ(log, (std::vector<std::string>{"skipped 0", "spawned 1 Stage1 saved=1"}));
}

TEST_F(StagesFixture, InstallerPicksTheMatchingSetOrTheFirst) {
    Stages::StagesSet a;
    a.setId = "Fast";
    Stages::StagesSet b;
    b.setId = "Control";
    Stages::StagesInstaller installer;
    installer.stagesSets = {&a, &b};
    installer.currentSetId = "Control";
    EXPECT_EQ(installer.SelectedSet(), &b);
    // A set id that matches nothing falls back to the first set in the list, here a.
    installer.currentSetId = "control";  // case-sensitive
    EXPECT_EQ(installer.SelectedSet(), &a);
    installer.stagesSets.clear();
    EXPECT_EQ(installer.SelectedSet(), nullptr);
    // With no sets to choose from, the installer leaves the stage list unregistered instead of
    // failing.
    Engine::Container k;
    installer.InstallBindings(k);
    EXPECT_FALSE(k.IsRegistered<StageList>());
}

namespace {
// Builds empty scenes for a fixed build list.
class FakeScenes final : public Engine::ISceneBuilder {
public:
    std::vector<std::string> names{"Boot", "Core", "Cave"};
    // Returns -1 for a name outside the build list, which is how "Nowhere" counts as missing in
    // the scene test below.
    int BuildIndexOf(const std::string& name) const override {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    std::string NameAt(int i) const override {
        return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : "";
    }
    void Build(Engine::World&, Engine::Scene&) override {}
};
}  // namespace

TEST_F(StagesFixture, StageScenesLoadBesideTheGameAndAreUnloadedOnlyWhileLoaded) {
    FakeScenes scenes;
    world.SetSceneBuilder(&scenes);
    std::vector<std::string> unloads;
    Engine::Connections unloadWatch;
    unloadWatch.Add(world.sceneUnloaded, [&](Engine::Scene& s) { unloads.push_back(s.name()); });
    Compose(3);
    // Set after Compose but before the first Step: the first spawn comes only with that step, so
    // it already sees the scene name.
    configs[0]->stageScene = "Cave";
    configs[2]->stageScene = "Nowhere";  // not in the build: logged, the spawn goes on
    Step();                              // spawns stage 0 and asks for its scene
    Step();
    ASSERT_NE(world.GetSceneByName("Cave"), nullptr);
    // The stage's scene also becomes the active one, not just a loaded one.
    EXPECT_EQ(world.ActiveScene(), world.GetSceneByName("Cave"));
    service->SkipCurrentStage();  // stage 1 has no scene: the cave goes
    Step(2);
    EXPECT_EQ(world.GetSceneByName("Cave"), nullptr);
    log.clear();
    service->SkipCurrentStage();  // stage 2 names a scene that does not exist
    Step(2);
    // Leaving stage 1, which has no scene, must unload nothing, and the failed load for stage 2
    // must not hold back its spawn or its save.
    EXPECT_EQ(unloads, (std::vector<std::string>{"Cave"}));  // never a second unload of the gone cave
    EXPECT_EQ(log, (std::vector<std::string>{"skipped 1", "spawned 2 Stage2 saved=2"}));
}

// A reload of the data (under --watch) that changed the stage on screen builds it again where the
// player is: the menu stays the menu, play goes on as play (once nothing holds it), a finished stage
// and a change to another stage leave the screen alone.
TEST_F(StagesFixture, AReloadOfTheStageOnScreenBuildsItAgainWhereThePlayerIs) {
    struct Case {
        const char* name;
        bool start;
        bool finish;
        bool card;                       // a tutorial card holds play at the save
        int changedStage;                // index of the config the reload changed
        std::vector<std::string> after;  // what the reload (and letting the card go) logs
    };
    const std::vector<Case> cases = {
        {"menu", false, false, false, 0, {"spawned 0 Stage0 saved=-1"}},
        {"play", true, false, false, 0, {"spawned 0 Stage0 saved=-1", "started 0"}},
        {"play under a card", true, false, true, 0, {"spawned 0 Stage0 saved=-1", "started 0"}},
        {"finished", true, true, false, 0, {}},
        {"another stage", true, false, false, 1, {}},
    };
    Compose(2);
    Step();
    connections.Add(service->OnStageStarted(),
                    [this](int id) { log.push_back("started " + std::to_string(id)); });
    auto& pause = container.Resolve<Scripts::Pause::IPauseService>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->SpawnCurrentStage();
        if (c.start)
            service->StartCurrentStage();
        if (c.finish)
            service->FinishStageFailure(0);
        if (c.card)
            pause.Hold(Scripts::Pause::PauseReason::TutorialCard);
        log.clear();
        Engine::ReloadedAssets reloaded;
        reloaded.assets.push_back(stages[static_cast<std::size_t>(c.changedStage)]);
        Engine::AssetReload::Raise(reloaded);
        if (c.card) {
            EXPECT_EQ(log, (std::vector<std::string>{"spawned 0 Stage0 saved=-1"}))
                << "started under the card";
            pause.Release(Scripts::Pause::PauseReason::TutorialCard);
        }
        EXPECT_EQ(log, c.after);
    }
}
