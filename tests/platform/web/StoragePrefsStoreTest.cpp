/*
 * Checks that preferences written through StoragePrefsStore reach a key-value web storage and are
 * read back, typed, by a later store. A MemoryWebStorage plays the browser's storage and outlives
 * the stores; each call of Open puts a new store on it, which stands for a reload of the page.
 * Some tests also write raw items or refuse writes, to show what the store does with foreign data
 * and with a storage that fails.
 */
#include "platform/web/StoragePrefsStore.h"

#include <gtest/gtest.h>

#include "platform/web/MemoryWebStorage.h"

namespace Engine {
namespace {

// Storage shared by several stores, as the browser's is shared by reloads of the page; it can be
// told to refuse writes, as a full or switched-off storage does.
class SharedStorage final : public IWebStorage {
public:
    // Holds only a reference, so the items must be declared before the stores that use them and
    // outlive them.
    explicit SharedStorage(MemoryWebStorage& items, bool refuse = false) : _items(items), _refuse(refuse) {}
    std::optional<std::string> Get(const std::string& key) const override { return _items.Get(key); }
    bool Set(const std::string& key, const std::string& text) override {
        // A refused write leaves the items untouched; reading, removing and listing still work.
        return !_refuse && _items.Set(key, text);
    }
    void Remove(const std::string& key) override { _items.Remove(key); }
    std::vector<std::string> Keys() const override { return _items.Keys(); }

private:
    MemoryWebStorage& _items;
    bool _refuse;
};

std::unique_ptr<StoragePrefsStore> Open(MemoryWebStorage& items, bool refuse = false) {
    return std::make_unique<StoragePrefsStore>(std::make_unique<SharedStorage>(items, refuse));
}

TEST(StoragePrefsStore, ValuesSurviveAReload) {
    MemoryWebStorage items;
    {
        auto store = Open(items);
        store->SetInt("CurrentStage", 4);
        store->SetInt("Gold", -12);
        store->SetString("LANG", "de-de");
        store->SetString("Empty", "");
    }
    auto reloaded = Open(items);
    EXPECT_EQ(reloaded->GetInt("CurrentStage"), 4);
    EXPECT_EQ(reloaded->GetInt("Gold"), -12);
    EXPECT_EQ(reloaded->GetString("LANG"), "de-de");
    EXPECT_TRUE(reloaded->HasKey("Empty"));
    // The fallback "x" would come back if the key were taken as absent.
    EXPECT_EQ(reloaded->GetString("Empty", "x"), "");
}

TEST(StoragePrefsStore, AValueReadsAsAbsentThroughTheOtherTypesGetter) {
    MemoryWebStorage items;
    auto store = Open(items);
    store->SetString("Gold", "12");
    // The text "12" is not converted to a number: a type mismatch gives the caller's fallback.
    EXPECT_EQ(store->GetInt("Gold", -1), -1);
    store->SetInt("Gold", 12);
    EXPECT_EQ(store->GetString("Gold", "none"), "none");
    // The first store is still open here, so the write must have reached the storage at once and
    // not on destruction.
    EXPECT_EQ(Open(items)->GetInt("Gold"), 12);  // the int replaced the string in storage too
}

TEST(StoragePrefsStore, DeleteRemovesFromStorage) {
    MemoryWebStorage items;
    auto store = Open(items);
    store->SetInt("A", 1);
    store->DeleteKey("A");
    // Deleting a key that was never set must pass quietly.
    store->DeleteKey("Missing");
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_FALSE(Open(items)->HasKey("A"));
}

TEST(StoragePrefsStore, ListsSortedAndSkipsItemsItDidNotWrite) {
    MemoryWebStorage items;
    items.Set("other.site.key", "i:5");
    // Each of the next items breaks one rule of the "type:value" form: trailing text after the
    // number, an unknown type letter, no colon, and a key with nothing after the prefix.
    items.Set("tiletube.prefs.Broken", "i:12x");
    items.Set("tiletube.prefs.Unknown", "q:1");
    items.Set("tiletube.prefs.Short", "i");
    items.Set("tiletube.prefs.", "i:1");
    // "b" is put in before "B", so a list in order of insertion would fail.
    items.Set("tiletube.prefs.b", "s:two");
    items.Set("tiletube.prefs.B", "i:1");
    // Well formed, but above 2147483647, the largest 32-bit int; it is skipped, not cut down.
    items.Set("tiletube.prefs.Big", "i:99999999999");
    const auto all = Open(items)->ListAll();
    // ASSERT stops the test here, since the lines below index two entries.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "B");  // byte order: upper case first
    EXPECT_EQ(all[0].type, PrefType::Int);
    EXPECT_EQ(all[0].intValue, 1);
    EXPECT_EQ(all[1].key, "b");
    EXPECT_EQ(all[1].text, "two");
}

TEST(StoragePrefsStore, RaisesEveryWriteWithTheStoredValue) {
    MemoryWebStorage items;
    auto store = Open(items);
    std::vector<std::string> seen;
    Engine::Connections connections;
    // The handler refers to seen, so connections is declared after it and destroyed before it.
    connections.Add(store->OnWritten(), [&](const PrefEntry& e) { seen.push_back(e.key + "=" + e.text); });
    store->SetInt("Gold", 30);
    store->SetString("LANG", "fr");
    EXPECT_EQ(seen, (std::vector<std::string>{"Gold=30", "LANG=fr"}));
}

TEST(StoragePrefsStore, ARefusingStorageKeepsTheGameGoingInMemory) {
    MemoryWebStorage items;
    auto store = Open(items, /*refuse=*/true);
    // The problem comes from a failed write; opening the store reports nothing.
    EXPECT_EQ(store->Problem(), StorageProblem::None);
    store->SetInt("Gold", 30);
    EXPECT_EQ(store->GetInt("Gold"), 30);
    // A second store that may write sees the same items and finds no Gold, so the value lived only
    // in the first store's memory.
    EXPECT_FALSE(Open(items)->HasKey("Gold"));
    // The player is told: the notice reads the store's problem.
    EXPECT_EQ(store->Problem(), StorageProblem::Refused);
    // A value deleted while it waited waits no more.
    store->DeleteKey("Gold");
    EXPECT_EQ(store->Problem(), StorageProblem::None);
}

TEST(StoragePrefsStore, NamedSetsDoNotMix) {
    MemoryWebStorage items;
    StoragePrefsStore first(std::make_unique<SharedStorage>(items), "tiletube.prefs.a.");
    StoragePrefsStore second(std::make_unique<SharedStorage>(items), "tiletube.prefs.b.");
    first.SetInt("Gold", 1);
    // Both sets share one storage, and only the key prefix keeps the two Gold entries apart.
    EXPECT_FALSE(second.HasKey("Gold"));
}

}  // namespace
}  // namespace Engine
