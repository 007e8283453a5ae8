/*
 * Forwards static settings calls to whichever store SetStore last installed, checking for null on
 * each call so that game code also runs without one. Transaction ties a begin and commit pair to a
 * scope.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/IPrefsStore.h"

namespace Engine {
namespace {
// Not owned: nothing here deletes it, so the installer must keep the store alive while it is set
// and while a Transaction still points to it.
IPrefsStore* g_store = nullptr;
}

void PlayerPrefs::SetStore(IPrefsStore* store) {
    g_store = store;
}
IPrefsStore* PlayerPrefs::store() {
    return g_store;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return g_store && g_store->HasKey(key);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return g_store ? g_store->GetInt(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (g_store)
        g_store->SetInt(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    return g_store ? g_store->GetString(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, const std::string& value) {
    if (g_store)
        g_store->SetString(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (g_store)
        g_store->DeleteKey(key);
}

void PlayerPrefs::KeepAside(std::string_view key, const std::string& reason) {
    if (g_store)
        g_store->KeepAside(key, reason);
}

// The store is captured at the start, so a scope that outlives a store swap commits where it began.
PlayerPrefs::Transaction::Transaction() : _store(g_store) {
    if (_store)
        _store->BeginTransaction();
}

// Commits however the scope is left, early returns included, so each begin gets its matching
// commit and nested scopes stay balanced.
PlayerPrefs::Transaction::~Transaction() {
    if (_store)
        _store->CommitTransaction();
}

}  // namespace Engine
