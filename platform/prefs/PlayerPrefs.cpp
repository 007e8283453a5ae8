#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/IPrefsStore.h"

namespace Engine {
namespace {
IPrefsStore* g_store = nullptr;
}

void PlayerPrefs::SetStore(IPrefsStore* store) {
    g_store = store;
}
IPrefsStore* PlayerPrefs::store() {
    return g_store;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return g_store && g_store->HasKey(key);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return g_store ? g_store->GetInt(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (g_store)
        g_store->SetInt(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return g_store ? g_store->GetString(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (g_store)
        g_store->SetString(key, value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (g_store)
        g_store->DeleteKey(key);
}

}  // namespace Engine
