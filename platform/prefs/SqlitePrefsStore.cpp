// The settings store on SQLite, in this order:
//   helpers      statements, text and number columns, error codes, file URIs, time stamps
//   opening      Open, Load (every row into memory), the table's shape, salvage of a damaged file,
//                the one-copy lock (a second copy of the game only reads), moving a damaged file
//                aside and restoring from it
//   reading      HasKey, GetInt, GetString, ListAll (from memory, never the file)
//   writing      SetInt, SetString, DeleteKey, KeepAside, transactions, Flush and the pending writes

#include "platform/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace Engine {

namespace {

constexpr const char* kMemoryPath = ":memory:";
// Waits this long (milliseconds) for another process holding the file before a write is put off.
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";

// The value column has no declared type, so SQLite keeps each value as it was bound: the string
// "12" stays text and is not turned into the number 12. CheckTableShape compares the file's
// columns with this layout, so the two must change together.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','string')), value NOT NULL)";
constexpr const char* kCreateAside =
    "CREATE TABLE IF NOT EXISTS prefs_aside(key TEXT NOT NULL, type TEXT, value, reason TEXT NOT NULL, "
    "at TEXT NOT NULL)";

// Finalizes a statement on every path out.
class Statement final {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db != nullptr)
            sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return _statement; }
    explicit operator bool() const { return _statement != nullptr; }

private:
    sqlite3_stmt* _statement = nullptr;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is asked for before its length: the first call may convert the value, and the byte
    // count then describes the converted text. SQL NULL becomes an empty string, and passing the
    // length keeps zero bytes inside a value.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(length));
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The int a stored value holds: an integer in range, a whole real in range, or text that is exactly
// a decimal int (a file edited by hand). nullopt for anything else.
std::optional<int> ReadInt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return std::nullopt;
            return static_cast<int>(value);
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            // The range is tested before the cast because converting an out-of-range double to int
            // is undefined. 3.0 gives 3, while 3.5 and 3000000000.0 are refused.
            if (!std::isfinite(value) || value != std::floor(value) ||
                value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                return std::nullopt;
            }
            return static_cast<int>(value);
        }
        case SQLITE_TEXT: {
            const std::string text = ColumnText(statement, column);
            int value = 0;
            // from_chars takes no leading spaces or plus sign and reports where it stopped, so
            // "-7" gives -7, but "12px" stops after two characters and is refused, as is
            // "2147483648", one past the largest 32-bit int.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || text.empty())
                return std::nullopt;
            return value;
        }
        default:
            return std::nullopt;
    }
}

// Reads one row of (type, value) into an entry; nullopt with the reason for a row it cannot read.
std::optional<PrefEntry> ReadEntry(sqlite3_stmt* statement, int typeColumn, int valueColumn,
                                   std::string& reason) {
    PrefEntry entry;
    const std::string type = ColumnText(statement, typeColumn);
    if (type == kTypeInt) {
        const std::optional<int> value = ReadInt(statement, valueColumn);
        if (!value) {
            reason = "int value '" + ColumnText(statement, valueColumn) + "' is not an int in range";
            return std::nullopt;
        }
        entry.type = PrefType::Int;
        entry.intValue = *value;
        entry.text = std::to_string(entry.intValue);
        return entry;
    }
    if (type == kTypeString) {
        entry.type = PrefType::String;
        entry.text = ColumnText(statement, valueColumn);
        return entry;
    }
    reason = "unknown type '" + type + "'";
    return std::nullopt;
}

int PrimaryCode(sqlite3* db) {
    // Extended result codes keep the basic code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, which is SQLITE_CORRUPT. A missing connection counts as a file that cannot
    // be opened, so IsDamage does not take it for damage.
    return db == nullptr ? SQLITE_CANTOPEN : (sqlite3_errcode(db) & 0xff);
}

bool IsDamage(int code) {
    // Of the SQLite error codes, only these get the file moved aside. Others, such as a locked
    // file or a refused read, say nothing about its contents, so Load reports it as unavailable
    // and it stays in place.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// A file URI for path, with the characters URIs reserve escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        // Left as they are, '?' and '#' would end the path and '%' would start an escape. '#' is
        // 0x23, so "a#1" becomes "a%231". The query is added unescaped because its '?' must act as
        // the separator.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + query;
}

// Whether a write failed for want of room (SQLite's message for SQLITE_FULL, or the system's).
bool IsDiskFull(const std::string& error) {
    return error.find("full") != std::string::npos || error.find("No space") != std::string::npos;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& path) : _path(path) {
    if (_path.empty())
        throw std::invalid_argument("settings database: empty path");
    try {
        Open();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the connection and the lock
        // descriptor are released here before the error goes on.
        Close();
        throw;
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    _transactionDepth = 0;
    Flush();
    Checkpoint();
    Close();
}

bool SqlitePrefsStore::OpenConnection(const std::string& uri, int flags) {
    if (sqlite3_open_v2(uri.c_str(), &_db, flags | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // SQLite may hand back a connection even when opening fails, and it has to be closed.
        // Flush and Close test _db for null, so it must not keep the dead handle.
        sqlite3_close_v2(_db);
        _db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    return true;
}

void SqlitePrefsStore::Open() {
    const bool inMemory = _path == kMemoryPath;
    const std::string where = "settings database " + _path.string();
    if (!inMemory) {
        std::error_code error;
        if (std::filesystem::is_directory(_path, error)) {
            _persistent = false;
            _problem = StorageProblem::Unavailable;
            Log::Warning(where + " is a folder; settings are kept for this run only");
            return;
        }
        if (_path.has_parent_path())
            std::filesystem::create_directories(_path.parent_path(), error);
        // One running copy per file: a second one would overwrite the first one's progress, so it
        // plays on what the file holds with its own changes in memory. The lock is held on its own
        // descriptor until the database is closed.
        if (!LockFile()) {
            ::close(_lockFd);
            _lockFd = -1;
            _persistent = false;
            _problem = StorageProblem::InUse;
            LoadReadOnly();
            Log::Warning(where +
                         " is in use by another copy of the game; this copy's changes are kept for "
                         "this run only");
            return;
        }
        // What an interrupted salvage left half made.
        std::error_code ignored;
        std::filesystem::remove(_path.string() + ".salvage", ignored);
        std::filesystem::remove(_path.string() + ".salvage-journal", ignored);
    }

    const std::string uri = inMemory ? std::string(kMemoryPath) : FileUri(_path.string(), "");
    if (!OpenConnection(uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) &&
        !OpenConnection(uri, SQLITE_OPEN_READONLY)) {
        _persistent = false;
        _problem = StorageProblem::Unavailable;
        Log::Warning(where + " cannot be opened; settings are kept for this run only");
        return;
    }

    std::string reason;
    LoadResult result = Load(reason);
    if (result == LoadResult::Unavailable && !inMemory) {
        // A folder the game may not write can still be read as it stands.
        Close();
        if (OpenConnection(FileUri(_path.string(), "?immutable=1"), SQLITE_OPEN_READONLY))
            result = Load(reason);
        if (result == LoadResult::Ok) {
            _persistent = false;
            _problem = StorageProblem::Unavailable;
            Log::Warning(where + " can only be read (" + reason + "); changes are kept for this run only");
        }
    }
    if (result == LoadResult::Damaged) {
        MoveAsideAndRecreate(reason);
    } else if (result == LoadResult::Ok && _persistent && !inMemory && _values.empty() &&
               _unreadable.empty()) {
        RestoreFromLatestDamaged();
    } else if (result == LoadResult::Unavailable) {
        _persistent = false;
        _problem = StorageProblem::Unavailable;
        _values.clear();
        Log::Warning(where + " cannot be read (" + reason + "); settings are kept for this run only");
    }
}

bool SqlitePrefsStore::ExecuteQuiet(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlitePrefsStore::LoadResult SqlitePrefsStore::Load(std::string& reason) {
    _values.clear();
    _unreadable.clear();
    const auto classify = [&](const char* what) {
        reason = std::string(what) + ": " + sqlite3_errmsg(_db);
        return IsDamage(PrimaryCode(_db)) ? LoadResult::Damaged : LoadResult::Unavailable;
    };
    // The first statement reads the file header, so a file that is not a database fails here.
    const bool walOk = ExecuteQuiet("PRAGMA journal_mode=WAL");
    if (!walOk && IsDamage(PrimaryCode(_db)))
        return classify("not a database");
    ExecuteQuiet("PRAGMA synchronous=NORMAL");
    // The journal is folded back often and cut to a small size after each fold.
    ExecuteQuiet("PRAGMA wal_autocheckpoint=64");
    ExecuteQuiet("PRAGMA journal_size_limit=65536");
    ExecuteQuiet(kCreateTable);  // a read-only file keeps the table it has

    bool hasTable = false;
    const std::string shape = CheckTableShape(hasTable);
    if (!shape.empty()) {
        if (shape == "?")
            return classify("cannot read the prefs table");
        reason = "the prefs table has the wrong shape: " + shape;
        return LoadResult::Damaged;
    }
    if (!hasTable) {
        reason = walOk ? "no prefs table" : sqlite3_errmsg(_db);
        return walOk ? LoadResult::Ok : LoadResult::Unavailable;
    }

    {
        Statement check(_db, "PRAGMA quick_check");
        if (!check)
            return classify("cannot check the file");
        const int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW)
            return classify("cannot check the file");
        const std::string verdict = ColumnText(check.get(), 0);
        if (verdict != "ok") {
            reason = "failed its check: " + verdict;
            return LoadResult::Damaged;
        }
    }

    Statement list(_db, "SELECT key, type, value FROM prefs ORDER BY key");
    if (!list)
        return classify("cannot read the settings");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(list.get())) == SQLITE_ROW) {
        std::string key = ColumnText(list.get(), 0);
        std::string why;
        std::optional<PrefEntry> entry = ReadEntry(list.get(), 1, 2, why);
        if (!entry) {
            Log::Warning("settings database " + _path.string() + ": " + key + " cannot be read (" + why +
                         "); it is kept aside when overwritten");
            _unreadable.insert_or_assign(std::move(key), why);
            continue;
        }
        entry->key = key;
        _values.insert_or_assign(std::move(key), std::move(*entry));
    }
    if (step != SQLITE_DONE)
        return classify("cannot read the settings");
    return LoadResult::Ok;
}

// A prefs table made by something else (another version, another program) is not altered: the file
// is moved aside instead, its rows may be the player's progress. Returns "" when the table is ours or
// absent, "?" when it cannot be read, else what is wrong.
std::string SqlitePrefsStore::CheckTableShape(bool& hasTable) {
    struct Column {
        const char* name;
        const char* type;
        const char* declaration;
        bool notNull;
        bool primaryKey;
    };
    static constexpr Column kExpected[] = {
        {"key", "text", "key TEXT PRIMARY KEY", false, true},
        {"type", "text", "type TEXT NOT NULL", true, false},
        {"value", "", "value NOT NULL", true, false},
    };

    Statement info(_db, "PRAGMA table_info(prefs)");
    if (!info)
        return "?";
    std::size_t count = 0;
    std::string mismatch;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(info.get())) == SQLITE_ROW) {
        const std::string name = ColumnText(info.get(), 1);
        const std::string type = Lower(ColumnText(info.get(), 2));
        const bool notNull = sqlite3_column_int(info.get(), 3) != 0;
        const bool primaryKey = sqlite3_column_int(info.get(), 5) != 0;
        // Tested before the array is indexed, so a fourth column is named as unexpected instead of
        // reading past the three expected ones.
        if (count >= std::size(kExpected)) {
            mismatch = "unexpected column '" + name + "'";
        } else {
            const Column& expected = kExpected[count];
            const bool notNullOk = !expected.notNull || notNull;
            if (name != expected.name || type != expected.type || !notNullOk ||
                primaryKey != expected.primaryKey) {
                mismatch = "column " + std::to_string(count + 1) + " is '" + name + "', expected '" +
                           expected.declaration + "'";
            }
        }
        ++count;
        if (!mismatch.empty())
            break;
    }
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        return "?";
    // A missing table gives no rows and no error, hence the count. Two good columns and no third
    // pass the loop and are caught by the next test as "it has 2 columns".
    hasTable = count > 0;
    if (mismatch.empty() && hasTable && count != std::size(kExpected))
        mismatch = "it has " + std::to_string(count) + " columns";
    return mismatch;
}

// Reads whatever rows of a damaged file can still be read, by column name, stopping at the first
// page that cannot be read.
std::vector<PrefEntry> SqlitePrefsStore::Salvage(sqlite3* db) const {
    std::vector<PrefEntry> salvaged;
    bool hasKey = false, hasType = false, hasValue = false;
    {
        Statement info(db, "PRAGMA table_info(prefs)");
        while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
            const std::string name = Lower(ColumnText(info.get(), 1));
            hasKey |= name == "key";
            hasType |= name == "type";
            hasValue |= name == "value";
        }
    }
    if (!hasKey || !hasValue)
        return salvaged;
    Statement rows(db, hasType ? "SELECT key, type, value FROM prefs" : "SELECT key, value FROM prefs");
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
        PrefEntry entry;
        entry.key = ColumnText(rows.get(), 0);
        const int valueColumn = hasType ? 2 : 1;
        const std::string type = hasType ? ColumnText(rows.get(), 1) : std::string();
        const std::optional<int> number = ReadInt(rows.get(), valueColumn);
        if (type == kTypeInt ||
            (type != kTypeString && sqlite3_column_type(rows.get(), valueColumn) == SQLITE_INTEGER)) {
            if (!number)
                continue;
            entry.type = PrefType::Int;
            entry.intValue = *number;
            entry.text = std::to_string(*number);
        } else {
            entry.type = PrefType::String;
            entry.text = ColumnText(rows.get(), valueColumn);
        }
        salvaged.push_back(std::move(entry));
    }
    return salvaged;
}

// Takes the one-copy lock on the file now at _path (after a replacement, the new file).
bool SqlitePrefsStore::LockFile() {
    if (_lockFd >= 0)
        ::close(_lockFd);
    _lockFd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFd < 0)
        _lockFd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    return _lockFd < 0 || ::flock(_lockFd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Builds a complete settings file holding rows under a temporary name beside _path, then swaps it in
// with one rename, after the file at _path has been given a second name (keepAs) with its journal.
// Whatever moment the process dies, _path holds either the old file or the whole new one.
bool SqlitePrefsStore::ReplaceWith(const std::vector<PrefEntry>& rows, const std::filesystem::path& keepAs,
                                   std::string& error) {
    const std::filesystem::path temporary = _path.string() + ".salvage";
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    std::filesystem::remove(temporary.string() + "-journal", ignored);
    sqlite3* db = nullptr;
    bool built =
        sqlite3_open_v2(FileUri(temporary.string(), "").c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
    // A rollback journal, so the whole file is in the one file that is renamed.
    const auto exec = [&](const char* sql) {
        return built && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    built = exec("PRAGMA journal_mode=DELETE") && exec("PRAGMA synchronous=FULL") && exec(kCreateTable) &&
            exec("BEGIN IMMEDIATE");
    if (built) {
        Statement insert(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
        built = static_cast<bool>(insert);
        for (const PrefEntry& entry : rows) {
            if (!built)
                break;
            BindText(insert.get(), 1, entry.key);
            if (entry.type == PrefType::Int) {
                sqlite3_bind_text(insert.get(), 2, kTypeInt, -1, SQLITE_STATIC);
                sqlite3_bind_int(insert.get(), 3, entry.intValue);
            } else {
                sqlite3_bind_text(insert.get(), 2, kTypeString, -1, SQLITE_STATIC);
                BindText(insert.get(), 3, entry.text);
            }
            built = sqlite3_step(insert.get()) == SQLITE_DONE;
            sqlite3_reset(insert.get());
        }
    }
    built = exec("COMMIT");
    if (!built)
        error = db != nullptr ? sqlite3_errmsg(db) : "cannot create " + temporary.string();
    sqlite3_close_v2(db);
    if (!built) {
        std::filesystem::remove(temporary, ignored);
        return false;
    }

    // The old file keeps a second name (a hard link, so _path never goes missing), and its journal
    // moves with it: a journal left beside the new file would be played into it.
    if (::link(_path.c_str(), keepAs.c_str()) != 0) {
        std::filesystem::copy_file(_path, keepAs, ignored);
        if (ignored) {
            error = "cannot keep a copy: " + ignored.message();
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path journal = _path.string() + suffix;
        if (std::filesystem::exists(journal, ignored))
            std::filesystem::rename(journal, keepAs.string() + suffix, ignored);
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, _path, renamed);
    if (renamed) {
        error = renamed.message();
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    // The rename reaches the disk with the folder.
    const int folder = ::open(_path.has_parent_path() ? _path.parent_path().c_str() : ".",
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void SqlitePrefsStore::MoveAsideAndRecreate(const std::string& reason) {
    std::vector<PrefEntry> salvaged = Salvage(_db);
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
    _values.clear();
    _unreadable.clear();
    for (const PrefEntry& entry : salvaged)
        _values.insert_or_assign(entry.key, entry);

    const std::string where = "settings database " + _path.string();
    std::filesystem::path target = _path.string() + ".damaged-" + UtcStamp();
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = _path.string() + ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    std::string error;
    if (!ReplaceWith(salvaged, target, error)) {
        // The damaged file stays where it is, untouched; the recovered values play on in memory.
        _persistent = false;
        _problem = IsDiskFull(error) ? StorageProblem::Full : StorageProblem::Unavailable;
        Log::Warning(where + " is damaged (" + reason + ") and cannot be replaced (" + error +
                     "); settings are kept for this run only");
        return;
    }
    _movedAside = target;
    Log::Warning(where + " was damaged (" + reason + "); kept as " + target.string() + ", " +
                 std::to_string(salvaged.size()) + " setting(s) recovered");
    LockFile();
    std::string again;
    if (!OpenConnection(FileUri(_path.string(), ""), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) ||
        Load(again) != LoadResult::Ok) {
        Close();
        _persistent = false;
        _problem = StorageProblem::Unavailable;
        for (const PrefEntry& entry : salvaged)
            _values.insert_or_assign(entry.key, entry);
        Log::Warning(where + " cannot be opened again (" + again + "); settings are kept for this run only");
    }
}

// A file with no settings at all beside a damaged one kept aside is what an interrupted salvage of
// an older version left: the newest damaged copy's readable rows are written into it.
void SqlitePrefsStore::RestoreFromLatestDamaged() {
    const std::string prefix = _path.filename().string() + ".damaged-";
    std::filesystem::path latest;
    std::error_code error;
    const std::filesystem::path folder = _path.has_parent_path() ? _path.parent_path() : ".";
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm") ||
            name.ends_with("-journal"))
            continue;
        // Stamps sort as text; a later one of the same second has a longer name.
        if (latest.empty() || name.size() > latest.filename().string().size() ||
            (name.size() == latest.filename().string().size() && name > latest.filename().string()))
            latest = item.path();
    }
    if (latest.empty())
        return;
    sqlite3* damaged = nullptr;
    std::vector<PrefEntry> rows;
    if (sqlite3_open_v2(FileUri(latest.string(), "?immutable=1").c_str(), &damaged,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        rows = Salvage(damaged);
    sqlite3_close_v2(damaged);
    if (rows.empty())
        return;
    for (PrefEntry& entry : rows) {
        _pending.insert(entry.key);
        const std::string key = entry.key;
        _values.insert_or_assign(key, std::move(entry));
    }
    Log::Warning("settings database " + _path.string() + " held no settings; " +
                 std::to_string(_pending.size()) + " setting(s) restored from " + latest.string());
    Flush();
}

// A second copy of the game: it reads the settings as they stand and never writes the file.
void SqlitePrefsStore::LoadReadOnly() {
    std::string reason;
    if (OpenConnection(FileUri(_path.string(), ""), SQLITE_OPEN_READONLY) && Load(reason) != LoadResult::Ok)
        _values.clear();
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
    _unreadable.clear();
}

// Folds the journal into the file and cuts it back, so a long session does not hold disk space.
void SqlitePrefsStore::Checkpoint() {
    if (_persistent && _db != nullptr && _transactionDepth == 0)
        ExecuteQuiet("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SqlitePrefsStore::Close() {
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
    // Closed after the database: closing any descriptor of the file drops SQLite's locks on it.
    if (_lockFd >= 0) {
        ::close(_lockFd);
        _lockFd = -1;
    }
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end() || _unreadable.find(key) != _unreadable.end();
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.type == PrefType::Int ? it->second.intValue : defaultValue;
}

std::string SqlitePrefsStore::GetString(std::string_view key, const std::string& defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.type == PrefType::String ? it->second.text : defaultValue;
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
    Write(PrefEntry{std::string(key), PrefType::Int, value, std::to_string(value)});
}

void SqlitePrefsStore::SetString(std::string_view key, const std::string& value) {
    Write(PrefEntry{std::string(key), PrefType::String, 0, value});
}

// The row on file is copied aside before it is replaced when the game could not read it, or when it
// held the other type (a value the game's getters never saw).
void SqlitePrefsStore::MarkOverwrite(const std::string& key, PrefType newType) {
    if (const auto bad = _unreadable.find(key); bad != _unreadable.end()) {
        _aside.insert_or_assign(key, bad->second);
        _unreadable.erase(bad);
        return;
    }
    const auto it = _values.find(key);
    // emplace keeps an earlier reason. The row to be copied is the one on file at the next commit,
    // so several changes of type before then still lead to one copy. This must run before _values
    // is replaced, since it compares with the old type.
    if (it != _values.end() && it->second.type != newType)
        _aside.emplace(key, std::string("replaced by a value of another type"));
}

void SqlitePrefsStore::Write(PrefEntry entry) {
    // The same value again (the language stored at every start) costs the file nothing.
    const auto same = _values.find(entry.key);
    // An Int's text is its decimal form, so comparing type and text covers both kinds. Observers
    // are told even when nothing changed; an unreadable key is not in _values and so goes on to be
    // written.
    if (same != _values.end() && same->second.type == entry.type && same->second.text == entry.text) {
        _onWritten.Raise(same->second);
        return;
    }
    MarkOverwrite(entry.key, entry.type);
    _pending.insert(entry.key);
    const std::string key = entry.key;
    auto [it, inserted] = _values.insert_or_assign(key, std::move(entry));
    (void)inserted;
    if (_transactionDepth == 0)
        Flush();
    _onWritten.Raise(it->second);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    const std::string name(key);
    // An unreadable row is copied aside before it goes; a readable one is not, unless KeepAside or
    // a change of type marked it. Deleting an unknown key returns without touching the file, and
    // observers are not told of deletions.
    if (const auto bad = _unreadable.find(key); bad != _unreadable.end()) {
        _aside.insert_or_assign(name, bad->second);
        _unreadable.erase(bad);
    } else if (_values.erase(name) == 0) {
        return;
    }
    _values.erase(name);
    _pending.insert(name);
    if (_transactionDepth == 0)
        Flush();
}

std::vector<PrefEntry> SqlitePrefsStore::ListAll() const {
    std::vector<PrefEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, entry] : _values)
        entries.push_back(entry);
    return entries;
}

void SqlitePrefsStore::KeepAside(std::string_view key, const std::string& reason) {
    // This only marks the row. Flush does nothing without pending keys, so the copy is made with
    // the next commit and has to be asked for before the key's new value is stored.
    if (_values.find(key) != _values.end())
        _aside.emplace(std::string(key), reason);
}

void SqlitePrefsStore::BeginTransaction() {
    // Only a counter in memory: the SQL transaction is opened later in WritePending. With two
    // nested calls, the first commit goes from 2 to 1 and writes nothing, the second reaches 0 and
    // flushes.
    ++_transactionDepth;
}

// A transaction is one player action (a stage end, a purchase): a good moment to fold the journal.
void SqlitePrefsStore::CommitTransaction() {
    if (_transactionDepth > 0 && --_transactionDepth == 0 && Flush())
        Checkpoint();
}

bool SqlitePrefsStore::Flush() {
    if (_pending.empty())
        return true;
    if (_transactionDepth > 0)
        return false;
    // A store that cannot use its file this run said so when it opened.
    if (!_persistent || _db == nullptr)
        return false;
    std::string error;
    if (WritePending(error)) {
        if (_warned)
            Log::Info("settings database " + _path.string() + ": settings saved again");
        _warned = false;
        _problem = StorageProblem::None;
        return true;
    }
    _problem =
        IsDiskFull(error) || PrimaryCode(_db) == SQLITE_FULL ? StorageProblem::Full : StorageProblem::Refused;
    WarnOnce(error);
    return false;
}

// Everything pending in one transaction: the copies kept aside, then the new values.
bool SqlitePrefsStore::WritePending(std::string& error) {
    // IMMEDIATE takes the write lock up front, so a file held elsewhere fails here, after the busy
    // timeout, before any row is touched.
    if (!ExecuteQuiet("BEGIN IMMEDIATE")) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    const auto fail = [&] {
        // The message is read before ROLLBACK, whose own result would replace it. Some errors make
        // SQLite roll back by itself; autocommit is then on again and no second rollback is sent.
        // _pending and _aside stay filled, so the next Flush repeats the whole batch.
        error = sqlite3_errmsg(_db);
        if (sqlite3_get_autocommit(_db) == 0)
            ExecuteQuiet("ROLLBACK");
        return false;
    };
    // The table may be missing when the device refused to create it at open.
    if (!ExecuteQuiet(kCreateTable))
        return fail();
    if (!_aside.empty()) {
        if (!ExecuteQuiet(kCreateAside))
            return fail();
        // Runs before the upserts in the same transaction, so it still sees the old row and both
        // changes land together or not at all. A key with no row on file selects nothing and adds
        // no copy.
        Statement keep(_db,
                       "INSERT INTO prefs_aside(key, type, value, reason, at) SELECT key, type, value, ?2, "
                       "datetime('now') FROM prefs WHERE key = ?1");
        if (!keep)
            return fail();
        for (const auto& [key, why] : _aside) {
            BindText(keep.get(), 1, key);
            BindText(keep.get(), 2, why);
            if (sqlite3_step(keep.get()) != SQLITE_DONE)
                return fail();
            // SQLite refuses new bindings until a stepped statement is reset.
            sqlite3_reset(keep.get());
        }
    }
    Statement upsert(_db,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !remove)
        return fail();
    for (const std::string& key : _pending) {
        const auto it = _values.find(key);
        sqlite3_stmt* statement = it == _values.end() ? remove.get() : upsert.get();
        BindText(statement, 1, key);
        if (it != _values.end()) {
            if (it->second.type == PrefType::Int) {
                sqlite3_bind_text(statement, 2, kTypeInt, -1, SQLITE_STATIC);
                sqlite3_bind_int(statement, 3, it->second.intValue);
            } else {
                sqlite3_bind_text(statement, 2, kTypeString, -1, SQLITE_STATIC);
                BindText(statement, 3, it->second.text);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            return fail();
        sqlite3_reset(statement);
    }
    if (!ExecuteQuiet("COMMIT"))
        return fail();
    // Cleared only once COMMIT has succeeded; clearing earlier would lose the changes if it
    // failed.
    _pending.clear();
    _aside.clear();
    return true;
}

void SqlitePrefsStore::WarnOnce(const std::string& reason) {
    if (_warned)
        return;
    // Set before the event is raised, so a handler that writes a setting and fails again does not
    // raise another. Flush clears it after a successful write, and a later failure is then
    // reported anew.
    _warned = true;
    Log::Warning("settings database " + _path.string() + ": settings could not be saved (" + reason +
                 "); they are kept and saved again later");
    _onSaveFailed.Raise(reason);
}

}  // namespace Engine
