/*
 * Checks that the gold labels show the right text as soon as they are created, follow the gold
 * service's events, and drop their subscription when destroyed. Labels are made after Compose and
 * InstallInjector, since they take the service from the container.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "progression/gold/CurrentGoldAmountLabelView.h"
#include "progression/gold/EarnedGoldAmountLabelView.h"
#include "tests/progression/ProgressionFixture.h"

using ProgressionTest::ProgressionFixture;

namespace {

class GoldLabelsTest : public ProgressionFixture {
protected:
    template <class View>
    Engine::Text* MakeLabel(const char* name) {
        // The Text goes on before the view, so it is already there when the view is created and
        // writes to it.
        Engine::GameObject* o = world.CreateObject(name);
        auto* text = o->AddComponent<Engine::Text>();
        o->AddComponent<View>();
        return text;
    }
};

TEST_F(GoldLabelsTest, LabelsShowBalanceAndEarnedGoldAndFollowTheirEvents) {
    goldConfig.startingGold = 50;
    Compose();
    InstallInjector();
    Engine::Text* balance = MakeLabel<Scripts::Gold::CurrentGoldAmountLabelView>("Balance");
    Engine::Text* earned = MakeLabel<Scripts::Gold::EarnedGoldAmountLabelView>("Earned");
    EXPECT_EQ(balance->text, "50");  // shown when created
    EXPECT_EQ(earned->text, "+0");
    Step();
    // A loss pays 20: 50 + 20 = 70, and spending 100 later gives -30.
    PlayStage(false);
    EXPECT_EQ(balance->text, "70");
    EXPECT_EQ(earned->text, "+20");
    stagesService->SpawnCurrentStage();
    EXPECT_EQ(earned->text, "+20");  // the reset raises nothing
    gold->SpendGold(100);
    EXPECT_EQ(balance->text, "-30");
}

TEST_F(GoldLabelsTest, ADestroyedLabelUnsubscribes) {
    Compose();
    InstallInjector();
    // Counted relative to this value, so other subscribers do not matter.
    const std::size_t before = gold->OnGoldAmountChanged().HandlerCount();
    MakeLabel<Scripts::Gold::CurrentGoldAmountLabelView>("Balance");
    EXPECT_EQ(gold->OnGoldAmountChanged().HandlerCount(), before + 1);
    world.Destroy(world.Find("Balance"));
    // The label and its handler go at the end of the frame, not at Destroy.
    Step();
    EXPECT_EQ(gold->OnGoldAmountChanged().HandlerCount(), before);
    gold->AddGold(5);  // nothing left to call
}

}  // namespace
