/*
 * Runs the shop's widgets against a real gold and unlockables service and checks what they display
 * after purchases, taps and frames. Most tests call Build() to seed the balance, compose the
 * services and place a purchase button and a badge; the trail test composes its own smaller scene.
 * Input goes in through button clicks, gold changes or service calls, and the results are read
 * back from texts, alphas, scales and trail colours. Behaviour that begins with a component's
 * first frame needs a Step() before it is checked.
 */
#include <gtest/gtest.h>

#include "shared/assists/AssistSettings.h"

#include <memory>

#include "ball_run/ball/BallView.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/giftshop/UnlockableNotificationView.h"
#include "progression/unlockables/SelectedUnlockableTrailView.h"
#include "progression/unlockables/UnlockablePurchaseButtonView.h"
#include "progression/unlockables/UnlockableTabButtonView.h"
#include "progression/unlockables/UnlockableTabView.h"
#include "progression/unlockables/UnlockableTabsView.h"
#include "progression/unlockables/UnlockableWidgetView.h"
#include "progression/unlockables/UnlockableWidgetsLayoutView.h"
#include "shared/ui/Window.h"
#include "tests/progression/ProgressionFixture.h"

using ProgressionTest::ProgressionFixture;

namespace {

// The shop's components on plain objects, filled by the container as in the game; catalogue a, b,
// c with the default prices.
class ShopViewsTest : public ProgressionFixture {
protected:
    // The order matters: balance, catalogue and widget template are set before Compose() builds
    // the services from them, and the views come after it because they take their services from
    // the container. Calling it twice in one test needs Restart() and an emptied catalogue in
    // between.
    void Build(int balance) {
        prefs().SetInt("Gold_Amount", balance);
        AddItems({"a", "b", "c"});
        unlockablesConfig.widgetPrefab.SetAsset(Templates().FindTemplate("ShopWidget"));
        Compose(true);
        // Templates() installs the injector only when it first loads, so a second Build() in the
        // same test relies on this call. The injector looks up the fixture's container each time
        // it runs, so it uses the one Compose() has just filled.
        InstallInjector();
        Engine::GameObject* p = world.CreateObject("PurchaseButton");
        button = p->AddComponent<Engine::Button>();
        cost = world.CreateObject("Cost", &p->transform())->AddComponent<Engine::Text>();
        p->AddComponent<Scripts::Unlockables::UnlockablePurchaseButtonView>();
        Engine::GameObject* b = world.CreateObject("Badge");
        badge = b->AddComponent<Scripts::GiftShop::UnlockableNotificationView>();
        // Set before the first Step(), so the badge has its moving part by its first frame.
        badge->_animatedTransform = &world.CreateObject("Bounce", &b->transform())->transform();
        Step();  // first frames: button and badge refresh
    }
    // Both conditions must hold, and the scale is compared exactly, so a badge that is only partly
    // scaled up counts as hidden.
    bool BadgeShown() { return badge->transform().localScale().x == 1.0f && badge->isVisible(); }

    // The world owns these three objects. They are null until Build(), and after Restart() they
    // point at destroyed objects until the next Build() replaces them.
    Engine::Button* button = nullptr;
    Engine::Text* cost = nullptr;
    Scripts::GiftShop::UnlockableNotificationView* badge = nullptr;
};

TEST_F(ShopViewsTest, ButtonAndBadgeFollowWhetherTheNextPriceIsAffordable) {
    struct Case {
        // 1000 is the first price, so 1000 and 999 test both sides of the limit: having exactly
        // the price is enough.
        int balance;
        bool affordable;
    } cases[] = {{1000, true}, {999, false}, {5000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        Restart(true);
        // Restart() keeps the catalogue, so without these three clears AddItems() would append a
        // second a, b and c. They come after Restart() so that the services using the configs are
        // already gone.
        items.clear();
        unlockablesConfig.unlockables.clear();
        unlockablesConfig.unlockablesOrder.clear();
        Build(c.balance);
        EXPECT_EQ(cost->text, "1000");
        EXPECT_EQ(button->interactable, c.affordable);
        EXPECT_EQ(BadgeShown(), c.affordable);
        EXPECT_EQ(badge->transform().localScale().y, c.affordable ? 1.0f : 0.0f);
    }
}

TEST_F(ShopViewsTest, WithEverythingOwnedTheButtonSaysSoAndTheBadgeRests) {
    translation.texts["ALL_OWNED"] = "All owned";
    Build(100000);
    int clicks = 0;
    // The limit of 10 ends the loop even if the button stays interactable; the count is checked
    // afterwards.
    while (button->interactable && clicks < 10) {
        ASSERT_TRUE(button->Click());
        ++clicks;
    }
    EXPECT_EQ(clicks, 2);  // a is owned from the start; b and c are bought
    // 100000 less the prices 1000 and 1500 leaves 97500.
    const int balance = gold->GoldAmount();
    EXPECT_EQ(cost->text, "All owned");
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(BadgeShown());
    gold->AddGold(5000);  // more gold changes nothing: there is nothing to buy
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(BadgeShown());
    // Raises the event directly instead of going through Click(), so the purchase handler itself
    // must refuse to spend when nothing is left to buy.
    button->onClick.Raise();
    EXPECT_EQ(gold->GoldAmount(), balance + 5000);
    // The text follows the language like every other label.
    translation.ChangeLanguage("de-de", {{"ALL_OWNED", "Alles gekauft"}});
    EXPECT_EQ(cost->text, "Alles gekauft");
}

TEST_F(ShopViewsTest, AfterAPurchaseButtonAndBadgeShowTheNextPrice) {
    Build(2400);
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(gold->GoldAmount(), 1400);
    EXPECT_EQ(cost->text, "1500");
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(BadgeShown());  // 1400 would buy at the old price, not at the next
    // 1400 + 100 is exactly the second price, 1500, and both views must react without a frame
    // passing.
    gold->AddGold(100);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(ShopViewsTest, BadgeBouncesOnGameTimeOnlyWhileShown) {
    Build(1000);
    Step(6);  // 0.1 s after the start: |sin(0.5)| * 8 at most a frame off
    const float y = badge->_animatedTransform->localPosition().y;
    // Six frames of 1/60 s give 8 * sin(0.5), about 3.8; one frame more or less gives about 4.4 or
    // 3.2, so the lower bound of 2 leaves room for either.
    EXPECT_GT(y, 2.0f);
    EXPECT_LE(y, 8.0f);
    // 1000 - 1 = 999 is below the first price, which hides the badge.
    gold->SpendGold(1);
    // A copy taken before the next frames, so the later position is compared with a fixed value.
    const Engine::Vector3 stopped = badge->_animatedTransform->localPosition();
    Step(10);
    EXPECT_EQ(badge->_animatedTransform->localPosition().y, stopped.y);  // left where it was
}

TEST_F(ShopViewsTest, GridShowsTemplateLooksUntilOpenedThenOneLookPerItem) {
    Build(5000);
    Engine::GameObject* shop = world.CreateObject("Shop");
    shop->AddComponent<Engine::CanvasGroup>();
    auto* window = shop->AddComponent<Scripts::UI::Window>();
    auto* grid = world.CreateObject("Grid", &shop->transform())
                     ->AddComponent<Scripts::Unlockables::UnlockableWidgetsLayoutView>();
    // The widgets exist before the window opens. This is an ASSERT because look() indexes the list
    // without checking its size.
    ASSERT_EQ(grid->spawnedUnlockables().size(), 3u);
    // Gives one letter for the first state group that is fully opaque, or '?' when none is. It
    // reads the alphas on each call, so it can be reused after every action.
    auto look = [&](int i) {
        const auto* w = grid->spawnedUnlockables()[static_cast<std::size_t>(i)];
        if (w->_selectedState->alpha == 1.0f)
            return 'S';
        if (w->_unlockedState->alpha == 1.0f)
            return 'U';
        if (w->_lockedState->alpha == 1.0f)
            return 'L';
        return '?';
    };
    EXPECT_EQ(look(0), '?');  // the template's half-shown looks
    window->Open();
    // Starting from an empty std::string makes + join the letters; adding the chars alone would
    // sum their codes.
    EXPECT_EQ(std::string() + look(0) + look(1) + look(2), "SLL");
    button->Click();
    // The purchase unlocks b and selects it at once, so a falls back to merely unlocked.
    EXPECT_EQ(std::string() + look(0) + look(1) + look(2), "USL");
    // A tap on a widget selects its item; a tap on a locked one changes nothing.
    grid->spawnedUnlockables()[2]->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(std::string() + look(0) + look(1) + look(2), "USL");
    grid->spawnedUnlockables()[0]->GetComponent<Engine::Button>()->Click();
    // Selecting an owned item moves the selection without locking b again.
    EXPECT_EQ(std::string() + look(0) + look(1) + look(2), "SUL");
    EXPECT_EQ(grid->spawnedUnlockables()[1]->_uiImage->sprite.path, Item("b").storeImage.path);
}

TEST_F(ShopViewsTest, ClickingTheActiveTabRestartsNoFade) {
    Build(0);
    Engine::GameObject* tabs = world.CreateObject("Tabs");
    Engine::GameObject* b = world.CreateObject("TabButton", &tabs->transform());
    b->AddComponent<Engine::Button>();
    auto* active = world.CreateObject("Active", &b->transform())->AddComponent<Engine::CanvasGroup>();
    auto* inactive = world.CreateObject("Inactive", &b->transform())->AddComponent<Engine::CanvasGroup>();
    // Built by hand so that both groups are assigned before the component is attached;
    // AttachComponent() then takes ownership through the unique_ptr.
    auto* tabButton = new Scripts::Unlockables::UnlockableTabButtonView();
    tabButton->_activeGroup = active;
    tabButton->_inactiveGroup = inactive;
    b->AttachComponent(std::unique_ptr<Engine::Component>(tabButton));
    Engine::GameObject* page = world.CreateObject("Page", &tabs->transform());
    page->AddComponent<Engine::CanvasGroup>();
    auto* pageWindow = page->AddComponent<Scripts::UI::Window>();
    page->AddComponent<Scripts::Unlockables::UnlockableTabView>();
    // Added last, when the tab button and its page are already among the children.
    tabs->AddComponent<Scripts::Unlockables::UnlockableTabsView>();
    int opens = 0;
    Engine::Connections connections;
    // Subscribed before the first Step(), so the opening done by that frame is counted. The
    // handler refers to opens, which is declared first and so outlives connections.
    connections.Add(pageWindow->Opened, [&opens] { ++opens; });
    Step();  // first frame: the one tab becomes active
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(active->alpha, 1.0f);
    EXPECT_EQ(inactive->alpha, 0.0f);
    EXPECT_FALSE(inactive->blocksRaycasts);
    b->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(opens, 1);
}

TEST_F(ShopViewsTest, SelectedItemColoursTheBallTrail) {
    AddItems({"a", "b"});
    Item("a").trailColor = Engine::Color(1, 1, 1, 1);
    Item("b").trailColor = Engine::Color(1, 0.5f, 0, 1);
    // Exactly the price of b, the one item not owned from the start.
    prefs().SetInt("Gold_Amount", 1000);
    Compose(true);
    InstallInjector();
    Engine::GameObject* ball = world.CreateObject("Ball");
    auto* trail = world.CreateObject("Trail", &ball->transform())->AddComponent<Engine::TrailRenderer>();
    // The grey differs from both items' colours, so a change shows that the view has written to
    // the trail. The alphas 0.7 and 0.0 are there to be found unchanged later.
    trail->startColor = Engine::Color(0.2f, 0.2f, 0.2f, 0.7f);
    trail->endColor = Engine::Color(0.2f, 0.2f, 0.2f, 0.0f);
    ball->AddComponent<Scripts::Ball::BallView>()->trailCached = trail;
    world.CreateObject("Look")->AddComponent<Scripts::Unlockables::SelectedUnlockableTrailView>();
    Step();  // the default's colour from the first frame
    EXPECT_FLOAT_EQ(trail->startColor.g, 1.0f);
    // Unlocks b, the next item in the order, and selects it; green goes from 1 to 0.5 without
    // another frame.
    unlockables->UnlockItem(Scripts::Unlockables::EUnlockableType::None);
    EXPECT_FLOAT_EQ(trail->startColor.r, 1.0f);
    EXPECT_FLOAT_EQ(trail->startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(trail->startColor.b, 0.0f);
    EXPECT_FLOAT_EQ(trail->startColor.a, 0.7f);  // the trail keeps its own fade
    EXPECT_FLOAT_EQ(trail->endColor.a, 0.0f);
    // The colour-blind palette switched on and off again: the selected trail follows at once; an item
    // without a colour of its own for it keeps its colour.
    Item("b").colourBlindTrailColor = Engine::Color(0, 0.45f, 0.7f, 1);
    Scripts::Assists::AssistSettings::Set(Scripts::Assists::Assist::ColourBlindPalette, 1);
    EXPECT_FLOAT_EQ(trail->startColor.r, 0.0f);
    EXPECT_FLOAT_EQ(trail->startColor.b, 0.7f);
    EXPECT_FLOAT_EQ(trail->startColor.a, 0.7f);
    // The palette is still on here, but a was given no colour for it, so its ordinary white must
    // appear.
    unlockables->SelectItem(Item("a"));
    EXPECT_FLOAT_EQ(trail->startColor.g, 1.0f);
    unlockables->SelectItem(Item("b"));
    // Switched off while b is selected, so its ordinary orange has to return without a new
    // selection.
    Scripts::Assists::AssistSettings::Set(Scripts::Assists::Assist::ColourBlindPalette, 0);
    EXPECT_FLOAT_EQ(trail->startColor.r, 1.0f);
    EXPECT_FLOAT_EQ(trail->startColor.g, 0.5f);
}

}  // namespace
