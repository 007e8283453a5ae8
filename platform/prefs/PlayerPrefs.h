#pragma once

#include <string>
#include <string_view>

namespace Engine {

class IPrefsStore;

// The game's persistent settings, as the game code reads and writes them. Backed by the store the
// application opened (SQLite on the desktop); with no store, reads give defaults and writes are dropped.
class PlayerPrefs final {
public:
    static void SetStore(IPrefsStore* store);
    static IPrefsStore* store();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetString(std::string_view key, const std::string& value);
    static void DeleteKey(std::string_view key);
    static void KeepAside(std::string_view key, const std::string& reason);

    // Holds the writes of one player action (a purchase, a stage end) together: they reach the
    // file in one transaction when the outermost scope ends.
    class Transaction final {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        IPrefsStore* _store;
    };
};

}  // namespace Engine
