#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/IPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The settings store on one SQLite file: table prefs(key, type, value), WAL journal. Every value is
// held in memory and read from there; a write (or a transaction of writes) is committed at once.
// The file never stops the game: a damaged file is kept aside and replaced, in one rename, by a file
// holding its readable rows; a write the device refuses (read-only, locked, full) stays in memory, is
// warned about once and is tried again by Flush; a second running copy reads the file and keeps its
// own changes in memory. The journal is checkpointed after every transaction and at close, so it stays
// small on a filling disk. A value the store could not read, or one of the other type, is copied to the
// table prefs_aside before it is overwritten. ":memory:" keeps everything in memory.
class SqlitePrefsStore final : public IPrefsStore {
public:
    // Opens or creates the database, creating missing parent folders. Throws std::invalid_argument
    // for an empty path.
    explicit SqlitePrefsStore(const std::filesystem::path& path);
    ~SqlitePrefsStore() override;

    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const override;
    void SetString(std::string_view key, const std::string& value) override;
    void DeleteKey(std::string_view key) override;
    std::vector<PrefEntry> ListAll() const override;
    EventView<const PrefEntry&> OnWritten() override { return _onWritten; }
    void KeepAside(std::string_view key, const std::string& reason) override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    bool Flush() override;
    StorageProblem Problem() const override { return _problem; }

    // The path the store was opened with.
    const std::filesystem::path& Path() const { return _path; }
    // Whether some value is only in memory because the last attempt to store it failed.
    bool HasUnsavedChanges() const { return !_pending.empty(); }
    // Where a damaged file was moved at open; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return _movedAside; }
    // Raised once per run of failed writes with the reason, for a notice on screen.
    EventView<const std::string&> OnSaveFailed() { return _onSaveFailed; }

private:
    enum class LoadResult { Ok, Damaged, Unavailable };

    void Open();
    bool OpenConnection(const std::string& uri, int flags);
    LoadResult Load(std::string& reason);
    std::vector<PrefEntry> Salvage(sqlite3* db) const;
    void MoveAsideAndRecreate(const std::string& reason);
    void RestoreFromLatestDamaged();
    bool ReplaceWith(const std::vector<PrefEntry>& rows, const std::filesystem::path& keepAs,
                     std::string& error);
    bool LockFile();
    void LoadReadOnly();
    void Checkpoint();
    void Close();
    bool ExecuteQuiet(const char* sql);
    std::string CheckTableShape(bool& hasTable);
    void Write(PrefEntry entry);
    void MarkOverwrite(const std::string& key, PrefType newType);
    bool WritePending(std::string& error);
    void WarnOnce(const std::string& reason);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    int _lockFd = -1;
    // False when the file could not be read: the session then keeps everything in memory only, so
    // that defaults never overwrite progress the game could not see.
    bool _persistent = true;
    int _transactionDepth = 0;
    bool _warned = false;
    StorageProblem _problem = StorageProblem::None;
    std::filesystem::path _movedAside;
    std::map<std::string, PrefEntry, std::less<>> _values;
    // Rows present in the file that could not be read (wrong type, out of range): key -> why.
    std::map<std::string, std::string, std::less<>> _unreadable;
    // Keys changed in memory and not yet committed; absent from _values means deleted.
    std::set<std::string, std::less<>> _pending;
    // Keys whose stored row is copied to prefs_aside before the next commit: key -> why.
    std::map<std::string, std::string, std::less<>> _aside;
    Event<const PrefEntry&> _onWritten;
    Event<const std::string&> _onSaveFailed;
};

}  // namespace Engine
