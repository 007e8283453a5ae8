#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/IPrefsStore.h"
#include "platform/web/IWebStorage.h"

namespace Engine {

// The settings store on a page's web storage, with the SQLite store's keys, types and rules: one
// storage item per setting, named prefix + key, holding "i:" and the decimal int or "s:" and the
// text. Every write goes to the storage before the call returns (the browser keeps it even if the
// tab closes a moment later); a storage that refuses writes leaves the values in memory only. Items of other
// programs and items this store cannot read are left alone and not listed.
class StoragePrefsStore final : public IPrefsStore {
public:
    explicit StoragePrefsStore(std::unique_ptr<IWebStorage> storage, std::string prefix = "tiletube.prefs.");

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const override;
    void SetString(std::string_view key, const std::string& value) override;
    void DeleteKey(std::string_view key) override;
    std::vector<PrefEntry> ListAll() const override;
    EventView<const PrefEntry&> OnWritten() override { return _onWritten; }
    // A page's storage writes each item before the call returns, inside one task of the page, so a
    // tab closed during a player's action cannot split its writes: a group needs no more than that.
    void BeginTransaction() override { ++_transactionDepth; }
    void CommitTransaction() override {
        if (_transactionDepth > 0)
            --_transactionDepth;
    }
    // The refused value is copied to an item outside this store's prefix before it is replaced.
    void KeepAside(std::string_view key, const std::string& reason) override;
    bool Flush() override;
    // Refused while a write waits in memory for the storage to take it (the game's notice says so).
    StorageProblem Problem() const override {
        return _unsaved.empty() ? StorageProblem::None : StorageProblem::Refused;
    }

    // A storage item's text as a setting; false when it is not one this store wrote.
    static bool Decode(const std::string& key, const std::string& text, PrefEntry& out);
    static std::string Encode(const PrefEntry& entry);

private:
    void Write(PrefEntry entry);

    std::unique_ptr<IWebStorage> _storage;
    std::string _prefix;
    // What the storage holds, read once at start: reads never cross into the page.
    std::map<std::string, PrefEntry, std::less<>> _entries;
    // Keys whose last write the storage refused; written again by Flush.
    std::set<std::string, std::less<>> _unsaved;
    Event<const PrefEntry&> _onWritten;
    bool _refusedOnce = false;
    int _transactionDepth = 0;
};

}  // namespace Engine
