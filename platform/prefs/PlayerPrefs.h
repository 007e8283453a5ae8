#pragma once

#include <string>

namespace Engine {

class IPrefsStore;

// The game's persistent settings, as the game code reads and writes them. Backed by the store the
// application opened (SQLite on the desktop); with no store, reads give defaults and writes are dropped.
class PlayerPrefs final {
public:
    static void SetStore(IPrefsStore* store);
    static IPrefsStore* store();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};

}  // namespace Engine
