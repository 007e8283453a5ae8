#include "platform/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* kMemoryPath = ":memory:";
// Waits this long (milliseconds) for another process holding the file, e.g. a second game window.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";

// Clears a statement's bindings and result when a call is done with it, on every path out.
class StatementScope final {
public:
    explicit StatementScope(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementScope() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* _statement;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int length = sqlite3_column_bytes(statement, column);
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(length));
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Reads one row of (type, value) into an entry; nullopt for a type this store does not know, or an
// int row whose value is not an int in range (a file edited by hand).
std::optional<PrefEntry> ReadEntry(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
    PrefEntry entry;
    const std::string type = ColumnText(statement, typeColumn);
    if (type == kTypeInt) {
        if (sqlite3_column_type(statement, valueColumn) != SQLITE_INTEGER)
            return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(statement, valueColumn);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        entry.type = PrefType::Int;
        entry.intValue = static_cast<int>(value);
        entry.text = std::to_string(entry.intValue);
        return entry;
    }
    if (type == kTypeString) {
        entry.type = PrefType::String;
        entry.text = ColumnText(statement, valueColumn);
        return entry;
    }
    return std::nullopt;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& path) : _path(path) {
    try {
        Open();
    } catch (...) {
        Close();
        throw;
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    Close();
}

void SqlitePrefsStore::Open() {
    if (_path.empty())
        throw std::runtime_error("settings database: empty path");
    const bool inMemory = _path == kMemoryPath;
    if (!inMemory && _path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(_path.parent_path(), error);
        if (error)
            Fail("cannot create its folder (" + error.message() + ")");
    }

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(_path.c_str(), &_db, flags, nullptr) != SQLITE_OK)
        Fail("cannot open");
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);

    // The first statement is the one that reads the file header, so a file that is not a database
    // fails here, before anything is written to it.
    Execute("PRAGMA journal_mode=WAL", "not a usable database");
    Execute("PRAGMA synchronous=NORMAL", "cannot set synchronous mode");
    Execute(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
        "('int','string')), value NOT NULL)",
        "cannot create the prefs table");
    CheckTableShape();

    _select = Prepare("SELECT type, value FROM prefs WHERE key = ?1");
    _upsert = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
    _list = Prepare("SELECT key, type, value FROM prefs ORDER BY key");
}

void SqlitePrefsStore::Close() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_list}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void SqlitePrefsStore::Execute(const char* sql, const char* what) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string detail = message != nullptr ? message : sqlite3_errmsg(_db);
        sqlite3_free(message);
        throw std::runtime_error("settings database " + _path.string() + ": " + what + " (" + detail + ")");
    }
}

// A prefs table made by something else (another version, another program) is refused rather than
// altered: its rows may be the player's progress.
void SqlitePrefsStore::CheckTableShape() {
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

    sqlite3_stmt* info = Prepare("PRAGMA table_info(prefs)");
    std::size_t count = 0;
    std::string mismatch;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(info)) == SQLITE_ROW) {
        const std::string name = ColumnText(info, 1);
        const std::string type = Lower(ColumnText(info, 2));
        const bool notNull = sqlite3_column_int(info, 3) != 0;
        const bool primaryKey = sqlite3_column_int(info, 5) != 0;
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
    sqlite3_finalize(info);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        Fail("cannot read the prefs table");
    if (mismatch.empty() && count != std::size(kExpected)) {
        mismatch = "it has " + std::to_string(count) + " columns";
    }
    if (!mismatch.empty())
        Fail("the prefs table has the wrong shape: " + mismatch);
}

sqlite3_stmt* SqlitePrefsStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Fail("cannot prepare a statement");
    }
    return statement;
}

void SqlitePrefsStore::Fail(const std::string& what) const {
    std::string message = "settings database " + _path.string() + ": " + what;
    if (_db != nullptr && sqlite3_errcode(_db) != SQLITE_OK) {
        message += std::string(" (") + sqlite3_errmsg(_db) + ")";
    }
    throw std::runtime_error(message);
}

bool SqlitePrefsStore::HasKey(const std::string& key) const {
    StatementScope scope(_select);
    BindText(_select, 1, key);
    const int step = sqlite3_step(_select);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        Fail("cannot read " + key);
    return step == SQLITE_ROW;
}

int SqlitePrefsStore::GetInt(const std::string& key, int defaultValue) const {
    StatementScope scope(_select);
    BindText(_select, 1, key);
    const int step = sqlite3_step(_select);
    if (step == SQLITE_DONE)
        return defaultValue;
    if (step != SQLITE_ROW)
        Fail("cannot read " + key);
    const std::optional<PrefEntry> entry = ReadEntry(_select, 0, 1);
    return entry && entry->type == PrefType::Int ? entry->intValue : defaultValue;
}

std::string SqlitePrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    StatementScope scope(_select);
    BindText(_select, 1, key);
    const int step = sqlite3_step(_select);
    if (step == SQLITE_DONE)
        return defaultValue;
    if (step != SQLITE_ROW)
        Fail("cannot read " + key);
    const std::optional<PrefEntry> entry = ReadEntry(_select, 0, 1);
    return entry && entry->type == PrefType::String ? entry->text : defaultValue;
}

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
    Write(PrefEntry{key, PrefType::Int, value, std::to_string(value)});
}

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    Write(PrefEntry{key, PrefType::String, 0, value});
}

// Runs in autocommit mode: the statement is its own transaction, committed before this returns.
void SqlitePrefsStore::Write(const PrefEntry& entry) {
    {
        StatementScope scope(_upsert);
        BindText(_upsert, 1, entry.key);
        if (entry.type == PrefType::Int) {
            sqlite3_bind_text(_upsert, 2, kTypeInt, -1, SQLITE_STATIC);
            sqlite3_bind_int(_upsert, 3, entry.intValue);
        } else {
            sqlite3_bind_text(_upsert, 2, kTypeString, -1, SQLITE_STATIC);
            BindText(_upsert, 3, entry.text);
        }
        if (sqlite3_step(_upsert) != SQLITE_DONE)
            Fail("cannot write " + entry.key);
    }
    _onWritten.Raise(entry);
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
    StatementScope scope(_delete);
    BindText(_delete, 1, key);
    if (sqlite3_step(_delete) != SQLITE_DONE)
        Fail("cannot delete " + key);
}

std::vector<PrefEntry> SqlitePrefsStore::ListAll() const {
    StatementScope scope(_list);
    std::vector<PrefEntry> entries;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(_list)) == SQLITE_ROW) {
        std::optional<PrefEntry> entry = ReadEntry(_list, 1, 2);
        if (!entry)
            continue;
        entry->key = ColumnText(_list, 0);
        entries.push_back(std::move(*entry));
    }
    if (step != SQLITE_DONE)
        Fail("cannot list the settings");
    return entries;
}

}  // namespace Engine
