/*
 * Checks how feature milestones are looked up for a stage, how the progress strip draws them, and
 * when the feature window opens. The lookup test calls the config directly; the strip tests add a
 * layout view to the world and read its markers; the window tests spawn stages and record the
 * stage id at which the window opened. The config is filled before the strip or the service uses
 * it, and the injector is installed before components that need services are added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/featureunlock/FeatureUnlockLayoutView.h"
#include "progression/featureunlock/FeatureUnlockService.h"
#include "progression/featureunlock/FeatureUnlockWidgetView.h"
#include "progression/featureunlock/FeatureUnlockWindow.h"
#include "shared/ui/Window.h"
#include "tests/progression/ProgressionFixture.h"

using ProgressionTest::ProgressionFixture;
using Scripts::FeatureUnlock::FeatureUnlockConfig;

namespace {

// Owns the feature configs and builds the window by hand. The config lists hold plain pointers
// into features, so an entry there must outlive its use in a list.
class FeatureUnlockTest : public ProgressionFixture {
protected:
    // Returns a pointer that stays valid while features grows, because the vector moves the owning
    // pointers and not the configs. Without a name, level 5 becomes "Feature5" with the picture
    // "sprites/Feature5.png".
    FeatureUnlockConfig* Feature(int level, const std::string& name = "") {
        features.push_back(std::make_unique<FeatureUnlockConfig>());
        features.back()->showOnLevel = level;
        features.back()->featureName = name.empty() ? "Feature" + std::to_string(level) : name;
        features.back()->featureSprite.path = "sprites/" + features.back()->featureName + ".png";
        return features.back().get();
    }
    // Replaces the milestone list but leaves the earlier configs in features, so a pointer taken
    // from the previous list still points to a live object.
    void Milestones(const std::vector<int>& levels) {
        config.progressBarFeatures.clear();
        for (int level : levels)
            config.progressBarFeatures.push_back(Feature(level));
    }
    // The stage flow, the feature service, and a window registered with it.
    void ComposeWithWindow() {
        // Compose comes first: it sets stagesService, which the window's handler reads later, and
        // registers the stage flow in the container.
        Compose();
        container->RegisterInstance<Scripts::FeatureUnlock::FeaturesUnlockConfig>(&config);
        container->Bind<Scripts::FeatureUnlock::IFeatureUnlockService,
                        Scripts::FeatureUnlock::FeatureUnlockService>(Engine::Creation::OnFirstRequest);
        // The binding creates the service on first request, so this call is what brings it to life
        // before the first stage is spawned.
        container->Resolve<Scripts::FeatureUnlock::IFeatureUnlockService>();
        InstallInjector();
        ComposeWithWindowOnly();
    }
    // Kept apart from ComposeWithWindow so that a test can add another window to a service that is
    // already running.
    void ComposeWithWindowOnly() {
        Engine::GameObject* o = world.CreateObject("FeatureWindow");
        o->AddComponent<Engine::CanvasGroup>();
        window = o->AddComponent<Scripts::UI::Window>();
        label = world.CreateObject("Name", &o->transform())->AddComponent<Engine::Text>();
        image = world.CreateObject("Picture", &o->transform())->AddComponent<Engine::Image>();
        // Links as the scene sets them, then the container fills the component and it registers.
        auto* view = new Scripts::FeatureUnlock::FeatureUnlockWindow();
        view->_featureNameLabel = label;
        view->_featureImage = image;
        o->AttachComponent(std::unique_ptr<Engine::Component>(view));
        // The id is read while the event is raised, so opened tells which stage was current at
        // that moment.
        connections.Add(window->Opened, [this] { opened.push_back(stagesService->CurrentStageId()); });
    }

    Scripts::FeatureUnlock::FeaturesUnlockConfig config;
    std::vector<std::unique_ptr<FeatureUnlockConfig>> features;
    Scripts::UI::Window* window = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* image = nullptr;
    std::vector<int> opened;          // stage ids at which the window opened
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

// Previous is the last milestone at or below the stage and next is the first one above it. With
// {5, 10}, stage 7 gives 5 and 10, while stage 10 gives 10 and none. With {2, 2, 6} only the level
// is compared, so either of the two equal entries would pass.
TEST_F(FeatureUnlockTest, PreviousAndNextMilestoneOfAStage) {
    struct Case {
        std::vector<int> milestones;
        int stage;
        int previous;  // -1: none
        int next;
    } cases[] = {
        {{5, 10}, 7, 5, 10}, {{5, 10}, 5, 5, 10},  // equal counts as reached
        {{3, 8}, 0, -1, 3},  {{5, 10}, 10, 10, -1}, {{5, 10}, 99, 10, -1},
        {{}, 0, -1, -1},     {{2, 2, 6}, 2, 2, 6},
    };
    for (const Case& c : cases) {
        Milestones(c.milestones);
        const auto [previous, next] = config.GetPreviousAndNextFeatureForStage(c.stage);
        EXPECT_EQ(previous ? previous->showOnLevel : -1, c.previous) << "stage " << c.stage;
        EXPECT_EQ(next ? next->showOnLevel : -1, c.next) << "stage " << c.stage;
    }
}

// The strip runs from the previous milestone, or stage 0 without one, up to the next. For {5, 10}
// at stage 7 that is 10 - 5 = 5 markers: two unlocked, the current one at index 7 - 5 = 2, a plain
// one and the reward. When no milestone lies ahead, the strip is empty.
TEST_F(FeatureUnlockTest, StripHasOneMarkerPerStageUpToTheReward) {
    struct Marker {
        bool unlocked, current, reward;
    };
    struct Case {
        std::vector<int> milestones;
        int stage;
        std::vector<Marker> markers;
    } cases[] = {
        {{5, 10}, 7, {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}}},
        {{5, 10}, 5, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
        {{3}, 0, {{0, 1, 0}, {0, 0, 0}, {0, 0, 1}}},
        {{3}, 3, {}},
        {{5, 10}, 12, {}},
    };
    config.widgetPrefab.SetAsset(Templates().FindTemplate("FeatureMarker"));
    ASSERT_TRUE(config.widgetPrefab);
    Compose();
    InstallInjector();
    // Registered before the strip is added, because the injector fills a component from what the
    // container holds.
    container->RegisterInstance<Scripts::FeatureUnlock::FeaturesUnlockConfig>(&config);
    auto* strip =
        world.CreateObject("Strip")->AddComponent<Scripts::FeatureUnlock::FeatureUnlockLayoutView>();
    Step();  // the strip's first frame and the first spawn are behind us
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        Milestones(c.milestones);
        strip->RefreshProgress(c.stage, nullptr);
        Step();  // the old markers go at the end of the frame
        ASSERT_EQ(strip->spawnedWidgets().size(), c.markers.size());
        // Compares the child objects as well as the list, so old markers left in the scene would
        // be noticed.
        EXPECT_EQ(strip->transform().childCount(), static_cast<int>(c.markers.size()));
        for (std::size_t i = 0; i < c.markers.size(); ++i) {
            const auto* w = strip->spawnedWidgets()[i];
            EXPECT_EQ(w->_unlockedImage->enabled(), c.markers[i].unlocked) << i;
            EXPECT_EQ(w->_currentImage->enabled(), c.markers[i].current) << i;
            EXPECT_EQ(w->_rewardImage->enabled(), c.markers[i].reward) << i;
            // The connector joins a marker to the next one, so it is off on the reward, which
            // comes last.
            EXPECT_EQ(w->_connector->enabled(), !c.markers[i].reward) << i;
        }
    }
}

TEST_F(FeatureUnlockTest, StripFollowsTheSpawnedStageFromItsFirstFrame) {
    config.widgetPrefab.SetAsset(Templates().FindTemplate("FeatureMarker"));
    Milestones({4});
    // Written before Compose, this acts as progress from an earlier run, so the first spawn is
    // stage 1. With one milestone at 4 there are four markers and index 1 is current.
    prefs().SetInt("CurrentStage", 1);
    Compose();
    InstallInjector();
    container->RegisterInstance<Scripts::FeatureUnlock::FeaturesUnlockConfig>(&config);
    auto* strip =
        world.CreateObject("Strip")->AddComponent<Scripts::FeatureUnlock::FeatureUnlockLayoutView>();
    Step();  // first frame of the strip, and the first spawn
    ASSERT_EQ(strip->spawnedWidgets().size(), 4u);
    EXPECT_TRUE(strip->spawnedWidgets()[1]->_currentImage->enabled());
    // The win moves the current stage from 1 to 2; the next spawn alone must redraw the strip,
    // since nobody calls RefreshProgress here.
    PlayStage(true);
    stagesService->SpawnCurrentStage();  // stage 2
    Step();
    ASSERT_EQ(strip->spawnedWidgets().size(), 4u);
    EXPECT_TRUE(strip->spawnedWidgets()[2]->_currentImage->enabled());
    EXPECT_EQ(strip->transform().childCount(), 4);
}

TEST_F(FeatureUnlockTest, FeatureIsAnnouncedOnceWhenItsStageIsSpawned) {
    config.unlockableFeatures = {Feature(1, "Magnet"), Feature(1, "Shield"), Feature(3, "Bomb")};
    ComposeWithWindow();
    Step();  // spawns stage 0: nothing to announce
    EXPECT_TRUE(opened.empty());
    PlayStage(true);
    stagesService->SpawnCurrentStage();  // stage 1
    // No Step lies between the spawn and this check, so the window has to open during the spawn
    // itself.
    EXPECT_EQ(opened, (std::vector<int>{1}));
    EXPECT_EQ(label->text, "Magnet");  // the first feature of the stage only
    EXPECT_EQ(image->sprite.path, "sprites/Magnet.png");
    // Lost and spawned again: not announced a second time.
    stagesService->StartCurrentStage();
    stagesService->FinishStageFailure(0);
    stagesService->SpawnCurrentStage();
    EXPECT_EQ(opened, (std::vector<int>{1}));
}

TEST_F(FeatureUnlockTest, WithoutAWindowTheStageIsStillRecordedAsExamined) {
    config.unlockableFeatures = {Feature(1, "Magnet")};
    ComposeWithWindow();
    world.Destroy(&window->gameObject());
    // Destruction takes effect at the end of the frame. From here on window must not be used until
    // ComposeWithWindowOnly sets it again.
    Step();  // stage 0 spawns; the window is gone at the end of the frame
    PlayStage(true);
    stagesService->SpawnCurrentStage();  // stage 1, with no window: nothing shown, nothing crashes
    EXPECT_TRUE(opened.empty());
    // A window registered later does not bring the examined stage back.
    ComposeWithWindowOnly();
    stagesService->StartCurrentStage();
    stagesService->FinishStageFailure(0);
    // Spawns stage 1 again after the loss, now with a window present; opened would hold 1 if the
    // stage had not been recorded the first time.
    stagesService->SpawnCurrentStage();
    EXPECT_TRUE(opened.empty());
}

}  // namespace
