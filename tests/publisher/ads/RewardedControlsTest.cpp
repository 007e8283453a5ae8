/*
 * Checks how a rewarded button and a rewarded group decide whether to offer a video when their
 * window opens, and what they report through their static events. The button takes the SDK's
 * readiness at the opening; the group stores the last readiness reported and applies it at the
 * opening. Tests call ConfigureSdk first, then BuildWindow, and then change readiness and open the
 * window. Offers from the two controls are collected in separate lists.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "publisher/ads/RewardedVideoButton.h"
#include "publisher/ads/RewardedVideoCanvasGroup.h"
#include "shared/ui/Window.h"

namespace Scripts::Ads {
namespace {

using Engine::Quor::LocalSdk;
using Offer = std::pair<RewardedVideoType, bool>;

// A result-screen-like window holding a rewarded button and a rewarded group, as the scene does.
class RewardedControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalSdk::Reset();
        // The preferences use a static pointer to this fixture's in-memory store, so TearDown has
        // to unset it before the store is destroyed.
        Engine::PlayerPrefs::SetStore(&store);
        // The event belongs to the class and not to an instance, so it can be subscribed to before
        // any button exists.
        connections.Add(RewardedVideoButton::RewardedLocation(), [this](RewardedVideoType t, bool a) {
            buttonOffers.push_back({t, a});
        });
        connections.Add(RewardedVideoCanvasGroup::RewardedLocation(), [this](RewardedVideoType t, bool a) {
            groupOffers.push_back({t, a});
        });
    }
    void TearDown() override {
        // The world goes first, so the controls are destroyed while the SDK and the preferences
        // are still in place.
        world.Clear();
        LocalSdk::Reset();
        Engine::PlayerPrefs::SetStore(nullptr);
    }
    void ConfigureSdk(bool rewardedReady) {
        sdkConfig.rewardedReady = rewardedReady;
        LocalSdk::Configure(&sdkConfig);
    }
    void BuildWindow() {
        Engine::GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* w = world.CreateObject("Result", &canvas->transform());
        // Everything from here to EndBuild belongs to one build, so the adType values and the
        // group's starting state, assigned after AddComponent, are set before the build ends.
        world.BeginBuild(*w);
        w->AddComponent<Engine::CanvasGroup>();
        window = w->AddComponent<UI::Window>();
        // Deeper than a direct child: the control finds the window among its ancestors.
        Engine::GameObject* panel = world.CreateObject("Panel", &w->transform());
        Engine::GameObject* b = world.CreateObject("Rewarded", &panel->transform());
        b->AddComponent<Engine::Image>();
        button = b->AddComponent<Engine::Button>();
        b->AddComponent<RewardedVideoButton>()->adType = RewardedVideoType::MultiplyGold;
        Engine::GameObject* g = world.CreateObject("RewardedGroup", &panel->transform());
        group = g->AddComponent<Engine::CanvasGroup>();
        // The group starts fully hidden, so a shown state seen later can only have been set by the
        // control.
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
        rewardedGroup = g->AddComponent<RewardedVideoCanvasGroup>();
        rewardedGroup->adType = RewardedVideoType::MultiplyGold;
        world.EndBuild(*w);
    }
    // Alpha, interactable and blocksRaycasts must change together: an invisible group that still
    // blocked raycasts would swallow taps.
    void ExpectGroup(bool shown) {
        EXPECT_EQ(group->alpha, shown ? 1.0f : 0.0f);
        EXPECT_EQ(group->interactable, shown);
        EXPECT_EQ(group->blocksRaycasts, shown);
    }

    Engine::SqlitePrefsStore store{":memory:"};
    Engine::World world;
    Engine::Quor::LocalSdkConfig sdkConfig;
    UI::Window* window = nullptr;
    Engine::Button* button = nullptr;
    Engine::CanvasGroup* group = nullptr;
    RewardedVideoCanvasGroup* rewardedGroup = nullptr;
    std::vector<Offer> buttonOffers;
    std::vector<Offer> groupOffers;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(RewardedControlsTest, ButtonFollowsTheSdkAtEachOpening) {
    ConfigureSdk(false);
    BuildWindow();
    EXPECT_TRUE(buttonOffers.empty());  // nothing is offered before the window opens

    window->Open();
    EXPECT_FALSE(button->interactable);
    // An opening is reported even when no video is available, with false as the second value.
    EXPECT_EQ(buttonOffers, (std::vector<Offer>{{RewardedVideoType::MultiplyGold, false}}));

    // A video that loads while the window stands shows only at the next opening.
    LocalSdk::SetRewardedReady(true);
    EXPECT_FALSE(button->interactable);
    window->Close();
    window->Open();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(buttonOffers.back(), (Offer{RewardedVideoType::MultiplyGold, true}));
    EXPECT_EQ(buttonOffers.size(), 2u);  // Close offers nothing
}

TEST_F(RewardedControlsTest, GroupCreatedAfterTheSdkReportedReadyShowsAsReady) {
    ConfigureSdk(true);  // ready before the group exists: it asks the SDK when it is created
    BuildWindow();
    window->Open();
    ExpectGroup(true);
    EXPECT_EQ(groupOffers, (std::vector<Offer>{{RewardedVideoType::MultiplyGold, true}}));
    EXPECT_TRUE(button->interactable);
}

TEST_F(RewardedControlsTest, GroupShowsWhatWasLastReportedAndKeepsItWhileOpen) {
    ConfigureSdk(false);
    BuildWindow();
    // Reported while the window is closed. The group has to remember it, since the opening that
    // applies it comes later.
    LocalSdk::SetRewardedReady(true);
    ExpectGroup(false);  // only stored until the window opens

    window->Open();
    ExpectGroup(true);
    EXPECT_EQ(groupOffers.back(), (Offer{RewardedVideoType::MultiplyGold, true}));

    LocalSdk::SetRewardedReady(false);
    ExpectGroup(true);  // stays until the next opening
    // Opened again without a Close in between; a repeated Open is enough to make the group apply
    // the stored false.
    window->Open();
    ExpectGroup(false);
    EXPECT_EQ(groupOffers.back(), (Offer{RewardedVideoType::MultiplyGold, false}));
}

TEST_F(RewardedControlsTest, DestroyedControlsStopListening) {
    ConfigureSdk(false);
    BuildWindow();
    // button and group dangle after these calls and must not be used again. The window is their
    // ancestor and survives, so the Open below still raises its event, and the empty lists show
    // that neither control answers it.
    world.Destroy(&button->gameObject());
    world.Destroy(&group->gameObject());
    world.Step(1.0f / 60.0f);
    LocalSdk::SetRewardedReady(true);  // reaches no destroyed group
    window->Open();
    EXPECT_TRUE(buttonOffers.empty());
    EXPECT_TRUE(groupOffers.empty());
}

}  // namespace
}  // namespace Scripts::Ads
