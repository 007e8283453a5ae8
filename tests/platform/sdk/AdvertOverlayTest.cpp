#include "platform/sdk/AdvertOverlay.h"

#include <gtest/gtest.h>

#include "platform/sdk/LocalSdk.h"
#include "platform/sdk/LocalSdkConfig.h"
#include "platform/sdk/QuorBanners.h"
#include "platform/sdk/QuorCore.h"
#include "platform/sdk/QuorInterstitials.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestFixture.h"

namespace Engine::Quor {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A game screen that is one big button, with the SDK's overlay above it and the SDK's clock run by the
// frames, as set-up wires it.
class AdvertOverlayTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LocalSdk::Reset();
        config.interstitialDuration = 1.0f;
        LocalSdk::Configure(&config);
        connections.Add(world.inputPhase, [] { LocalSdk::Advance(kFrame); });
        GameObject* game = MakeCanvas("Game");
        GameObject* b = MakeElement("Play", game, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        b->AddComponent<Image>();
        connections.Add(b->AddComponent<Button>()->onClick, [this] { ++clicks; });
        overlay = AdvertOverlay::Create(world);
        Frame(false, {540, 960});
    }
    void TearDown() override {
        UiFixture::TearDown();
        LocalSdk::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    LocalSdkConfig config;
    AdvertOverlay* overlay = nullptr;
    int clicks = 0;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(AdvertOverlayTest, ScreenTapsReachTheGameWithoutAdverts) {
    Tap({540, 960});
    Tap({540, 40});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(overlay->interstitial()->activeSelf());
    EXPECT_FALSE(overlay->banner()->activeSelf());
}

TEST_F(AdvertOverlayTest, InterstitialBlocksTapsWhileItStandsAndCountsDown) {
    int continued = 0;
    QuorInterstitials::Show("Inter_StageFinished", [&] { ++continued; });
    Frame();
    ASSERT_TRUE(overlay->interstitial()->activeInHierarchy());
    EXPECT_EQ(overlay->countdown()->GetText(), "Closes in 1");

    Tap({540, 960});
    Tap({100, 1800});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(continued, 0);

    Frames(60);  // past its second
    EXPECT_FALSE(overlay->interstitial()->activeInHierarchy());
    EXPECT_EQ(continued, 1);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdvertOverlayTest, InterstitialAskedForDuringTheFrameStandsBeforeTheNextTap) {
    // Asked for mid-frame (as a stage end does from an update), then tapped on the very next frame.
    Engine::Connections watched;
    watched.Add(world.tweenPhase, [this] {
        if (world.time().frameCount == 5)
            QuorInterstitials::Show("Inter_StageFinished", [] {});
    });
    while (world.time().frameCount < 6)
        Frame();
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(AdvertOverlayTest, BannerTakesTapsOnItsStripOnly) {
    QuorBanners::Show();
    Frame();
    ASSERT_TRUE(overlay->banner()->activeInHierarchy());
    Tap({540, 40});  // on the strip
    EXPECT_EQ(clicks, 0);
    Tap({540, 400});  // above it
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdvertOverlayTest, SetUpBuildsTheOverlayOutsideEveryScene) {
    LocalSdk::Reset();
    QuorCore::Setup();
    int overlays = 0;
    for (const auto& o : world.objects())
        if (!o->IsDestroyed() && o->name() == "QuorAdvertOverlay" && o->GetComponent<AdvertOverlay>()) {
            ++overlays;
            EXPECT_EQ(o->scene(), nullptr);  // a scene unload leaves it standing
            EXPECT_GT(o->GetComponent<Canvas>()->sortingOrder, 1000);
        }
    EXPECT_EQ(overlays, 2);  // the fixture's and set-up's own
}

}  // namespace
}  // namespace Engine::Quor
