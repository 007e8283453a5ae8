#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/IPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The settings store on one SQLite file: table prefs(key, type, value), WAL journal, every write
// committed on its own so that a crash loses nothing. ":memory:" keeps everything in memory.
class SqlitePrefsStore final : public IPrefsStore {
public:
    // Opens or creates the database, creating missing parent folders. Throws std::runtime_error
    // naming the path when the file cannot be opened, is not a database, or holds a prefs table of
    // another shape; an existing file is never rewritten to make it fit.
    explicit SqlitePrefsStore(const std::filesystem::path& path);
    ~SqlitePrefsStore() override;

    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    std::vector<PrefEntry> ListAll() const override;
    Event<const PrefEntry&>& OnWritten() override { return _onWritten; }

    // The path the store was opened with.
    const std::filesystem::path& Path() const { return _path; }

private:
    void Open();
    void Close();
    void Execute(const char* sql, const char* what);
    void CheckTableShape();
    sqlite3_stmt* Prepare(const char* sql);
    void Write(const PrefEntry& entry);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _list = nullptr;
    Event<const PrefEntry&> _onWritten;
};

}  // namespace Engine
