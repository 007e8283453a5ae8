/*
 * Checks the unlockables service from the stored list of owned ids through to prices, purchases,
 * selection and the events they raise. Start writes the preferences, composes the game through the
 * fixture and then subscribes; the tests call the service and compare its answers, the preferences
 * and the recorded event texts. Stored values have to be in place before the composition, because
 * the service takes its starting state from them. Restart(true) begins a fresh round, while
 * Restart(false) stands for a second run over the same preferences. The last test checks the
 * config lookups without the fixture.
 */
#include "progression/unlockables/UnlockablesService.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "progression/unlockables/UnlockablesInstaller.h"
#include "tests/progression/ProgressionFixture.h"

using ProgressionTest::ProgressionFixture;
using Scripts::Unlockables::EUnlockableType;
using Scripts::Unlockables::UnlockableConfig;

namespace {

using Ids = std::vector<std::string>;

// A catalogue a, b, c, d (display and unlock order alike; a is the default) with the default prices.
class UnlockablesServiceTest : public ProgressionFixture {
protected:
    // Without a value, storedItems leaves the key as it is: absent after Restart(true), or the
    // list of the previous run after Restart(false). The balance is written on each call, so
    // leaving that argument out sets the gold to 0.
    void Start(std::optional<std::string> storedItems, int balance = 0) {
        if (storedItems)
            prefs().SetString("UnlockedItems", *storedItems);
        prefs().SetInt("Gold_Amount", balance);
        // A test may call Start several times; adding the catalogue just when there is none keeps
        // its ids from being doubled.
        if (items.empty())
            AddItems({"a", "b", "c", "d"});
        Compose(true);
        // Drops what an earlier Start in the same test recorded. Subscribing after Compose also
        // keeps loading out of the list, so it shows the effects of the test's own calls.
        events.clear();
        connections.Add(unlockables->OnItemSelected(),
                        [this](const UnlockableConfig& i) { events.push_back("selected " + i.id); });
        connections.Add(unlockables->OnItemUnlocked(),
                        [this](const UnlockableConfig& i) { events.push_back("unlocked " + i.id); });
        // What a shop button reads when it redraws on the balance: the next price and the owner.
        connections.Add(gold->OnGoldAmountChanged(), [this](int v) {
            // The service is queried inside the gold handler, so the text captures its state at
            // the moment the balance changes, not after the whole call has ended.
            const UnlockableConfig* selected = unlockables->GetSelectedItem(EUnlockableType::None);
            events.push_back("gold " + std::to_string(v) + ", next price " +
                             std::to_string(unlockables->GetItemPrice(EUnlockableType::None)) +
                             ", selected " + (selected ? selected->id : "none"));
        });
    }
    // The fallback text tells a missing key apart from a key that holds an empty string.
    std::string Stored() { return prefs().GetString("UnlockedItems", "<absent>"); }
    std::vector<std::string> events;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

// The list is split at the separators, repeats are dropped and the default is appended if it is
// missing. "b;b;" gives b, b and an empty piece; the second b goes, a is added, and the list is b,
// empty, a. The amount counts just the ids found in the unlock order, so the empty piece and "zz"
// stay in the list without raising the price.
TEST_F(UnlockablesServiceTest, StoredValueLoadsPieceByPieceAndTheDefaultIsAlwaysOwned) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        Ids unlocked;  // in stored order
        int count;     // unlocked items of the unlock order
    } cases[] = {
        {"nothing stored", std::nullopt, {"", "a"}, 1},
        {"written by the game", ";a;b;", {"", "a", "b"}, 2},
        {"two ids, no trailing separator", "a;b", {"a", "b"}, 2},
        {"doubled separator", "a;;b", {"a", "", "b"}, 2},
        {"repeated id", "b;b;", {"b", "", "a"}, 2},
        {"id unknown to the catalogue is kept", "zz;", {"zz", "", "a"}, 1},
        {"ids out of unlock order", "a;c;", {"a", "c", ""}, 2},
        {"empty string", "", {"", "a"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true);
        Start(c.stored);
        EXPECT_EQ(unlockables->unlockedItems(), c.unlocked);
        EXPECT_EQ(unlockables->UnlockedItemsAmount(EUnlockableType::None), c.count);
        EXPECT_EQ(Stored(), c.stored.value_or("<absent>"));  // loading writes nothing
    }
}

TEST_F(UnlockablesServiceTest, PurchasesFollowTheUnlockOrderAtARisingPrice) {
    Start(std::nullopt, 2000);
    EXPECT_EQ(unlockables->GetItemPrice(EUnlockableType::None), 1000);
    unlockables->UnlockItem(EUnlockableType::None);
    // The balance is raised once the purchase is whole: b counted (the next price is c's) and selected.
    EXPECT_EQ(events, (Ids{"gold 1000, next price 1500, selected b", "selected b", "unlocked b"}));
    // Saving writes a separator after each id, the empty piece included: empty, a, b becomes
    // ";a;b;".
    EXPECT_EQ(Stored(), ";a;b;");
    EXPECT_EQ(unlockables->GetItemPrice(EUnlockableType::None), 1500);
    events.clear();
    unlockables->UnlockItem(EUnlockableType::None);  // 1500 with 1000 left: refused, silently
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(gold->GoldAmount(), 1000);
    EXPECT_FALSE(unlockables->IsItemUnlocked(Item("c")));
    // The refused purchase must leave the stored balance alone too, so both the live and the saved
    // amount are compared.
    EXPECT_EQ(prefs().GetInt("Gold_Amount", 0), 1000);
}

// With the default prices the next item costs 500 plus 500 for each item already unlocked: one
// owned gives 1000, four owned give 2500. The last row shows that a price is still computed when
// nothing is left to sell.
TEST_F(UnlockablesServiceTest, PricesByUnlockedCount) {
    struct Case {
        std::string stored;
        int price;
    } cases[] = {{"a;", 1000}, {"a;b;", 1500}, {"a;b;c;", 2000}, {"a;b;c;d;", 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Restart(true);
        Start(c.stored);
        EXPECT_EQ(unlockables->GetItemPrice(EUnlockableType::None), c.price);
    }
    // A type with nothing in its unlock order: the rule with a count of 0.
    Restart(true);
    // Compose is called directly here, since Start would refill an empty catalogue. The config's
    // lists hold pointers to items, so they are emptied together with the items.
    items.clear();
    unlockablesConfig.unlockables.clear();
    unlockablesConfig.unlockablesOrder.clear();
    Compose(true);
    EXPECT_EQ(unlockables->GetItemPrice(EUnlockableType::None), 500);
    unlockables->UnlockItem(EUnlockableType::None);  // nothing to buy
    EXPECT_EQ(gold->GoldAmount(), 0);
}

// What a locked item will cost is the price it is sold at when its turn comes, owned items and
// items skipped in an earlier run counted as they will be.
TEST_F(UnlockablesServiceTest, ALockedItemsPriceIsWhatItCostsWhenItsTurnComes) {
    struct Case {
        std::string stored;
        std::vector<int> prices;  // of a, b, c, d
    } cases[] = {{"a;", {0, 1000, 1500, 2000}}, {"a;b;", {0, 0, 1500, 2000}}, {"a;c;", {0, 1500, 0, 2000}}};
    // With "a;c;" two items are owned, so b costs 500 + 2 * 500 = 1500. By the time d is next, b
    // is owned as well, and d costs 500 + 3 * 500 = 2000. Owned items report 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Restart(true);
        Start(c.stored, 10000);
        std::vector<int> prices;
        for (const char* id : {"a", "b", "c", "d"})
            prices.push_back(unlockables->GetPriceOf(Item(id)));
        EXPECT_EQ(prices, c.prices);
        // Buying them one by one costs exactly what was said.
        int balance = 10000;
        // UnlockItem takes no item, it buys the first locked one in the unlock order. The prices
        // are listed in that same order, so skipping the zeros keeps prices[i] in step with the
        // item being bought.
        for (std::size_t i = 0; i < prices.size(); ++i) {
            if (prices[i] == 0)
                continue;
            unlockables->UnlockItem(EUnlockableType::None);
            balance -= prices[i];
            EXPECT_EQ(gold->GoldAmount(), balance) << "item " << i;
        }
    }
}

// The next item is found by ownership, not by using the count as a position. With "a;c;" the count
// is 2, which as a position would point at c, already owned; the service sells b instead. The new
// id goes to the end of the stored list, behind the empty piece, which gives "a;c;;b;".
TEST_F(UnlockablesServiceTest, AnOwnedItemIsNeverSoldAgain) {
    struct Case {
        const char* name;
        std::string stored;
        const char* bought;  // nullptr: nothing bought
        int paid;
        std::string storedAfter;
    } cases[] = {
        {"gap in the order is filled first", "a;c;", "b", 1500, "a;c;;b;"},
        {"two ids without separator at the end", "a;b", "c", 1500, "a;b;c;"},
        {"everything owned", "a;b;c;d;", nullptr, 0, "a;b;c;d;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true);
        Start(c.stored, 10000);
        unlockables->UnlockItem(EUnlockableType::None);
        EXPECT_EQ(gold->GoldAmount(), 10000 - c.paid);
        EXPECT_EQ(Stored(), c.storedAfter);
        if (c.bought) {
            EXPECT_TRUE(unlockables->IsItemUnlocked(Item(c.bought)));
            EXPECT_TRUE(unlockables->IsItemSelected(Item(c.bought)));
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

// A stored selection counts only if it names an item that is in the catalogue and owned; otherwise
// the default is selected.
TEST_F(UnlockablesServiceTest, SelectionIsStoredAndRestoredWhenStillOwned) {
    struct Case {
        const char* name;
        std::string unlocked;
        std::optional<std::string> storedSelection;
        const char* selected;
    } cases[] = {
        {"first start selects the default", ";", std::nullopt, "a"},
        {"owned selection comes back", "a;c;", "c", "c"},
        {"locked selection falls back to the default", "a;", "c", "a"},
        {"unknown selection falls back to the default", "a;", "zz", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true);
        if (c.storedSelection)
            prefs().SetString("None_Selected", *c.storedSelection);
        Start(c.unlocked);
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(unlockables->GetSelectedItem(EUnlockableType::None), nullptr);
        EXPECT_EQ(unlockables->GetSelectedItem(EUnlockableType::None)->id, c.selected);
        EXPECT_TRUE(unlockables->IsItemSelected(Item(c.selected)));
    }

    // A selection made in one run is the selection of the next.
    Restart(true);
    Start(std::string("a;b;c;"));
    unlockables->SelectItem(Item("b"));
    EXPECT_EQ(prefs().GetString("None_Selected", ""), "b");
    // Keeps the preferences, and Start without a list leaves the owned ids untouched. Both are
    // needed: if b were no longer owned, its stored selection would fall back to a.
    Restart(false);
    Start(std::nullopt);
    // Compared by address: the service hands out the catalogue's own object, not a copy.
    EXPECT_EQ(unlockables->GetSelectedItem(EUnlockableType::None), &Item("b"));
}

TEST_F(UnlockablesServiceTest, SelectingALockedItemChangesNothing) {
    Start(std::string("a;"));
    unlockables->SelectItem(Item("c"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(unlockables->GetSelectedItem(EUnlockableType::None), &Item("a"));
    // The key is missing although a is selected, so falling back to the default does not write a
    // selection either.
    EXPECT_FALSE(prefs().HasKey("None_Selected"));
}

// Each row exceeds the int range at another point: the first when 2 * 500 is added to INT_MAX -
// 100, the others already when the increase is multiplied by the count. Signed overflow is
// undefined behaviour in C++, so the result is held at INT_MAX.
TEST_F(UnlockablesServiceTest, PriceSaturatesInsteadOfOverflowing) {
    struct Case {
        int base;
        int increase;
        std::string stored;
        int price;
    } cases[] = {
        {INT_MAX - 100, 500, "a;b;", INT_MAX},
        {1000, INT_MAX, "a;b;c;", INT_MAX},
        {INT_MAX, INT_MAX, "a;b;c;d;", INT_MAX},
    };
    for (const Case& c : cases) {
        Restart(true);
        unlockablesConfig.unlockablePriceBase = c.base;
        unlockablesConfig.unlockablePriceIncrease = c.increase;
        Start(c.stored, INT_MAX);
        EXPECT_EQ(unlockables->GetItemPrice(EUnlockableType::None), c.price) << c.stored;
    }
}

// The default is the first entry of the unlock order, here b, although a is displayed first. The
// position given to GetNextUnlockableToUnlock starts at 0, so 1 gives a, while 2 and -1 lie
// outside the list and give null.
TEST(UnlockablesConfig, InitSplitsByTypeAndLooksUpByPosition) {
    UnlockableConfig a, b;
    a.id = "a";
    b.id = "b";
    Scripts::Unlockables::UnlockablesConfig config;
    config.unlockables = {&a, &b};
    config.unlockablesOrder = {&b, &a};  // unlock order differs from display order
    Scripts::Unlockables::UnlockablesInstaller installer;
    installer.config = &config;
    Engine::Container container;
    installer.InstallBindings(container);  // runs Init
    EXPECT_EQ(config.GetUnlockablesOfType(EUnlockableType::None), (std::vector<UnlockableConfig*>{&a, &b}));
    EXPECT_EQ(config.GetDefaultUnlockableOfType(EUnlockableType::None), &b);
    EXPECT_EQ(config.GetNextUnlockableToUnlock(EUnlockableType::None, 1), &a);
    EXPECT_EQ(config.GetNextUnlockableToUnlock(EUnlockableType::None, 2), nullptr);
    EXPECT_EQ(config.GetNextUnlockableToUnlock(EUnlockableType::None, -1), nullptr);
    EXPECT_EQ(config.GetUnlockable("b"), &b);
    EXPECT_EQ(config.GetUnlockable("B"), nullptr);  // exact comparison
}

}  // namespace
