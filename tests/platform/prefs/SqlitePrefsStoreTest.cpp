/*
 * Runs SqlitePrefsStore on real files and on in-memory databases and checks that what was written
 * can be read back, also after damage, locks, a full disk or a killed process. Results are read in
 * three ways: through the store itself, through a second store opened on the same path, and
 * through a plain sqlite3 connection that sees just what the file holds. Many tests keep a store
 * in an inner block, so that it is closed before the file is reopened, cut or inspected. The log's
 * echo and its sinks outlive a single test, so a test that changes them puts them back.
 */
#include "platform/prefs/SqlitePrefsStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::PrefEntry;
using Engine::PrefType;
using Engine::SqlitePrefsStore;

// A fresh folder per test, removed afterwards.
class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    // The process id and the test's name make the folder unique among parallel runs. It is removed
    // before it is created because process ids are reused, and an earlier run that was killed may
    // have left one behind.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = std::filesystem::temp_directory_path() /
               ("tiletube_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    // Runs after the test body has returned, when its local stores are already destroyed and have
    // let go of their files.
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Only builds the path; nothing is created, so a store opened on it starts without a file.
    std::filesystem::path File(const std::string& name) const { return _dir / name; }

    std::filesystem::path _dir;
};

// Writes one key twice, so the reopened store must show the replacement and not the first value.
TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopen) {
    const auto path = File("prefs.sqlite");
    {
        // The block closes this store before the next one opens the same file.
        SqlitePrefsStore store(path);
        store.SetInt("CurrentStage", 4);
        store.SetString("LANG", "de-de");
        store.SetInt("CurrentStage", 5);
    }
    SqlitePrefsStore store(path);
    // The fallbacks here differ from the stored values, so a lost key cannot pass for a kept one.
    EXPECT_EQ(store.GetInt("CurrentStage", -1), 5);
    EXPECT_EQ(store.GetString("LANG", "none"), "de-de");
}

// The writer process dies without closing the database or running any destructor: every write that
// returned must be there for the next run.
TEST_F(SqlitePrefsStoreTest, WritesSurviveAProcessThatDiesWithoutClosing) {
    const auto path = File("crash.sqlite");
    // The parent opens its store only after the child is gone, since an SQLite connection must not
    // be carried across a fork.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto* store = new SqlitePrefsStore(path);  // never deleted: the process just stops
        store->SetInt("Gold_Amount", 120);
        store->SetString("UnlockedItems", "Ball1;Ball2;");
        store->SetInt("Gold_Amount", 95);
        ::raise(SIGKILL);  // as kill -9: nothing runs after the last write returned
        ::_exit(1);
    }
    // Waits for the child to end, after which the system has dropped any file locks it held.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child really died from the signal and did not end by itself. WTERMSIG has
    // a meaning only when this holds.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SqlitePrefsStore store(path);
    // 95 is the second write to the key, so the last value that returned counts, not just the
    // first.
    EXPECT_EQ(store.GetInt("Gold_Amount"), 95);
    EXPECT_EQ(store.GetString("UnlockedItems"), "Ball1;Ball2;");
}

// The getters do not convert: the string "7" is no int, and the int 7 is no string. HasKey ignores
// the type and finds both.
TEST_F(SqlitePrefsStoreTest, ValueOfOneTypeIsAbsentThroughTheOtherGetter) {
    SqlitePrefsStore store(":memory:");
    store.SetInt("n", 7);
    store.SetString("s", "7");
    EXPECT_TRUE(store.HasKey("n"));
    EXPECT_TRUE(store.HasKey("s"));
    EXPECT_EQ(store.GetString("n", "dflt"), "dflt");
    EXPECT_EQ(store.GetInt("s", -3), -3);

    // Writing the other type replaces the value and its type.
    store.SetString("n", "now text");
    // The key still exists, but the int it held is gone rather than kept beside the text.
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "now text");
}

// Stores 0 where the fallback is 1, so a stored "off" and an absent key can be told apart.
TEST_F(SqlitePrefsStoreTest, MissingKeysGiveDefaultsAndDeleteRemoves) {
    SqlitePrefsStore store(":memory:");
    EXPECT_FALSE(store.HasKey("MusicEnabled"));
    EXPECT_EQ(store.GetInt("MusicEnabled", 1), 1);
    EXPECT_EQ(store.GetString("LANG", "en-us"), "en-us");

    store.SetInt("MusicEnabled", 0);
    store.DeleteKey("MusicEnabled");
    // Deleting a key that was never stored is allowed and does nothing.
    store.DeleteKey("NeverThere");
    EXPECT_FALSE(store.HasKey("MusicEnabled"));
    // The fallback is back, so the stored 0 went away together with the key.
    EXPECT_EQ(store.GetInt("MusicEnabled", 1), 1);
}

TEST_F(SqlitePrefsStoreTest, MemoryStoreLeavesNothingOnDisk) {
    // The working folder is moved into the test's own, so that a store which took ":memory:" for a
    // file name would leave a file where the last check looks.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(_dir);
    {
        SqlitePrefsStore store(":memory:");
        store.SetInt("k", 1);
        EXPECT_EQ(store.GetInt("k"), 1);
    }
    // Each in-memory store is a database of its own, so the key written by the first does not
    // appear here.
    SqlitePrefsStore again(":memory:");
    EXPECT_FALSE(again.HasKey("k"));
    // The working folder belongs to the whole process and has to be restored before TearDown
    // removes the folder it points to.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(_dir));
}

TEST_F(SqlitePrefsStoreTest, CreatesMissingParentFolders) {
    // None of the three folders exists yet, as the test starts with an empty one.
    const auto path = File("a/b/c/prefs.sqlite");
    SqlitePrefsStore store(path);
    store.SetInt("k", 1);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// Each text serves as key and as value, so quotes, semicolons, placeholders and format marks must
// pass through SQL as plain data in both places.
TEST_F(SqlitePrefsStoreTest, OddKeysAndValuesAreStoredExactly) {
    // The text with a zero byte inside is built with an explicit length of 10, since building it
    // from the literal alone would stop after "nul".
    const std::vector<std::string> texts = {
        "",
        "it's \"quoted\"",
        "a;b;c;",
        "'); DROP TABLE prefs; --",
        "Grüße, 日本語, 🎾",
        std::string("nul\0inside", 10),
        "line\nbreak\r\n",
        "%s %d ?1 ?",
    };
    const auto path = File("odd.sqlite");
    {
        SqlitePrefsStore store(path);
        for (const auto& text : texts) {
            store.SetString(text, text);
            // The prefix keeps the int from replacing the string under the same key. The value is
            // the length in bytes, so the text with the zero byte stores 10.
            store.SetInt("int:" + text, static_cast<int>(text.size()));
        }
    }
    SqlitePrefsStore store(path);
    for (const auto& text : texts) {
        EXPECT_TRUE(store.HasKey(text)) << text;
        EXPECT_EQ(store.GetString(text, "<absent>"), text);
        EXPECT_EQ(store.GetInt("int:" + text, -1), static_cast<int>(text.size())) << text;
    }
    // Eight texts with two keys each give 16 entries, so no two keys were merged into one.
    EXPECT_EQ(store.ListAll().size(), texts.size() * 2);
}

TEST_F(SqlitePrefsStoreTest, IntExtremesRoundTrip) {
    SqlitePrefsStore store(":memory:");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is applied only after the literal is read.
    for (int value : {0, -1, 2147483647, -2147483647 - 1}) {
        store.SetInt("v", value);
        // The fallback is none of the tested values, so a refused or lost write shows up.
        EXPECT_EQ(store.GetInt("v", 12345), value);
    }
}

// The keys are written as b, a, c, so the order of the list cannot come from the order of writing.
TEST_F(SqlitePrefsStoreTest, ListAllGivesEveryKeySortedWithTypeAndValue) {
    SqlitePrefsStore store(":memory:");
    store.SetString("b", "two");
    store.SetInt("a", 1);
    store.SetInt("c", -3);
    const std::vector<PrefEntry> entries = store.ListAll();
    // Ends the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, PrefType::Int);
    EXPECT_EQ(entries[0].intValue, 1);
    // An int entry also carries its value as decimal text, so a caller can show any entry without
    // looking at its type.
    EXPECT_EQ(entries[0].text, "1");
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].type, PrefType::String);
    EXPECT_EQ(entries[1].text, "two");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].intValue, -3);
    EXPECT_EQ(entries[2].text, "-3");
}

TEST_F(SqlitePrefsStoreTest, WriteObserverSeesEveryWriteAfterItIsStored) {
    SqlitePrefsStore store(":memory:");
    std::vector<std::string> seen;
    // Declared after the store and the list, so it is destroyed first and the handler is gone
    // before the things it captures.
    Engine::Connections connections;
    connections.Add(store.OnWritten(), [&](const PrefEntry& entry) {
        // The value is already readable when the observer runs.
        EXPECT_TRUE(store.HasKey(entry.key));
        // Joins key, value and type into one string, so a single comparison covers the order, the
        // content and the number of calls.
        seen.push_back(entry.key + "=" + entry.text + (entry.type == PrefType::Int ? ":int" : ":string"));
    });
    store.SetInt("SfxEnabled", 0);
    store.SetString("LANG", "fr-fr");
    // Neither this delete nor the read after it raises the event: the expected list holds just the
    // two writes.
    store.DeleteKey("LANG");
    store.GetInt("SfxEnabled");
    EXPECT_EQ(seen, (std::vector<std::string>{"SfxEnabled=0:int", "LANG=fr-fr:string"}));
}

// A file that is not a settings database is moved aside unchanged, whatever rows can be read are
// kept, and the store starts on a fresh file that saves again.
TEST_F(SqlitePrefsStoreTest, DamagedFilesAreMovedAsideWithTheirReadableRows) {
    // A file to damage and what should come of it, made either from raw bytes or through SQLite
    // itself.
    struct Case {
        const char* name;
        std::string content;    // written as a plain file when createSql is null
        const char* createSql;  // else a database is made holding this schema and rows
        int salvagedGold;       // Gold_Amount read back after the move, -1 for none
    };
    // Rows are saved when a key and a value column can be found, even if the type column is
    // missing or an extra one is present. Without a column called key nothing is saved. The table
    // that merely lacks the primary key has no rows to save but is still moved aside. The
    // header-only file is the 16-byte SQLite signature plus 84 filler bytes, 100 in all, which is
    // the size of a database header with no pages after it.
    const std::vector<Case> cases = {
        {"text.sqlite", "this is not a database, it is the player's diary\n", nullptr, -1},
        {"garbage.sqlite", std::string(4096, '\x5a'), nullptr, -1},
        {"header_only.sqlite", std::string("SQLite format 3\0", 16) + std::string(84, '\x01'), nullptr, -1},
        {"two_columns.sqlite", "",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('Gold_Amount', 640)",
         640},
        {"renamed.sqlite", "",
         "CREATE TABLE prefs(name TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
         "INSERT INTO prefs VALUES('Gold_Amount', 'int', 5)",
         -1},
        {"no_key.sqlite", "", "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value NOT NULL)", -1},
        {"extra.sqlite", "",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, extra INT);"
         "INSERT INTO prefs VALUES('Gold_Amount', 'int', 77, 0)",
         77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = File(c.name);
        if (c.createSql == nullptr) {
            std::ofstream(path, std::ios::binary) << c.content;
        } else {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, c.createSql, nullptr, nullptr, nullptr), SQLITE_OK);
            // Closes the connection before the file is measured and handed to the store, so its
            // content is complete and no lock remains.
            sqlite3_close(db);
        }
        // Compared with the size of the moved copy, as a sign that the original was renamed and
        // not rewritten.
        const auto sizeBefore = std::filesystem::file_size(path);
        {
            SqlitePrefsStore store(path);
            // Ends the test if nothing was moved, because the next line needs a real path to
            // measure.
            ASSERT_FALSE(store.MovedAsidePath().empty());
            EXPECT_EQ(std::filesystem::file_size(store.MovedAsidePath()), sizeBefore);
            EXPECT_EQ(store.GetInt("Gold_Amount", -1), c.salvagedGold);
            // Written next to the saved rows, to show that the fresh file accepts changes.
            store.SetInt("CurrentStage", 3);
        }
        // The second start finds a proper database and moves nothing. The saved amount is still
        // there, so it had been stored in the new file and not just held in memory.
        SqlitePrefsStore again(path);
        EXPECT_TRUE(again.MovedAsidePath().empty());
        EXPECT_EQ(again.GetInt("CurrentStage"), 3);
        EXPECT_EQ(again.GetInt("Gold_Amount", -1), c.salvagedGold);
    }
}

// A database cut short (a torn copy, a full disk while copying) keeps the rows on its whole pages.
TEST_F(SqlitePrefsStoreTest, TruncatedFileStartsWithWhatCanBeRead) {
    const auto path = File("cut.sqlite");
    {
        SqlitePrefsStore store(path);
        // The filler adds 400 values of 200 bytes, at least 80000 bytes, so the database spans
        // many pages and the cut below removes a good part of them.
        store.SetInt("Gold_Amount", 900);
        for (int i = 0; i < 400; ++i)
            store.SetString("filler" + std::to_string(i), std::string(200, 'x'));
    }
    // Leaves the start of the file intact, while the remaining length no longer matches the size
    // the database had. The cut may also fall in the middle of a page.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
    SqlitePrefsStore store(path);
    // Which rows survive depends on the pages that are left, so the test does not ask for the old
    // amount, only for a store that works.
    EXPECT_FALSE(store.MovedAsidePath().empty());
    store.SetInt("CurrentStage", 1);
    EXPECT_EQ(store.GetInt("CurrentStage"), 1);
    // Shows that the new value went to the file and is not just waiting in memory.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

// A second copy reads the progress as it stands and plays on with its own changes in memory, so the
// first copy's later writes are never overwritten by it.
TEST_F(SqlitePrefsStoreTest, SecondCopyOnOneFilePlaysOnInMemory) {
    const auto path = File("shared.sqlite");
    // Held by pointer so that the test can close it at a chosen moment, before the last store
    // opens.
    auto first = std::make_unique<SqlitePrefsStore>(path);
    first->SetInt("Gold_Amount", 10);
    Engine::Log::SetEcho(false);
    {
        SqlitePrefsStore second(path);
        // The second store still answers with the file's 10, so being refused as a writer does not
        // stop it from reading the progress.
        EXPECT_EQ(second.Problem(), Engine::StorageProblem::InUse);
        EXPECT_EQ(second.GetInt("Gold_Amount"), 10);
        second.SetInt("Gold_Amount", 99);
        EXPECT_EQ(second.GetInt("Gold_Amount"), 99);
        // Written while the second copy still holds 99, so the order of the two writes cannot hide
        // an overwrite when that copy closes.
        first->SetInt("Gold_Amount", 20);
    }
    Engine::Log::SetEcho(true);
    EXPECT_EQ(first->Problem(), Engine::StorageProblem::None);
    // Closes the first copy, otherwise the next store would find the file in use as well.
    first.reset();
    SqlitePrefsStore again(path);
    // 20 is the first copy's last write; 99 never left the second copy's memory.
    EXPECT_EQ(again.GetInt("Gold_Amount"), 20);
}

// What an older version's interrupted salvage left: a file with no settings beside the damaged copy.
// The next start takes the newest damaged copy's rows back; a file that has settings is left alone.
TEST_F(SqlitePrefsStoreTest, EmptyFileBesideADamagedCopyIsRebuiltFromIt) {
    const auto path = File("prefs.sqlite");
    // Builds a database with one column too many: a layout the store does not accept, but whose
    // rows it can still read.
    const auto makeDamaged = [&](const std::string& name, int gold) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((_dir / name).c_str(), &db), SQLITE_OK);
        const std::string sql =
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, extra INT);"
            "INSERT INTO prefs VALUES('Gold_Amount', 'int', " +
            std::to_string(gold) + ", 0)";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    // Two copies with different amounts. The one with the later stamp in its name holds 700, so
    // getting 300 would mean that the older one was picked.
    makeDamaged("prefs.sqlite.damaged-20260101-101010", 300);
    makeDamaged("prefs.sqlite.damaged-20260102-101010", 700);
    // Creates a file of zero bytes, which holds no settings.
    std::ofstream(path, std::ios::binary).close();
    Engine::Log::SetEcho(false);
    {
        SqlitePrefsStore store(path);
        EXPECT_EQ(store.GetInt("Gold_Amount"), 700);
        // The recovered rows are already in the file, so a second start does not depend on the
        // damaged copy.
        EXPECT_FALSE(store.HasUnsavedChanges());
        store.SetInt("Gold_Amount", 710);
    }
    SqlitePrefsStore store(path);
    Engine::Log::SetEcho(true);
    // The copy with 700 still lies beside the file, but the file has settings of its own now, so
    // the later 710 stands.
    EXPECT_EQ(store.GetInt("Gold_Amount"), 710);
}

// A long session on one file: the journal is folded back at every transaction's end and cut short,
// so it never holds much more than one action's writes.
TEST_F(SqlitePrefsStoreTest, JournalStaysSmallOverALongSession) {
    const auto path = File("long.sqlite");
    SqlitePrefsStore store(path);
    std::uintmax_t largest = 0;
    // The blobs alone add up to 400 times 3000 bytes, 1.2 million, so a journal that was never cut
    // back would go far past the limit checked below.
    for (int stage = 0; stage < 400; ++stage) {
        // Written outside the transaction, so each round has a write that commits alone as well as
        // a group.
        store.SetString("LANG", stage % 2 ? "en-us" : "de-de");
        store.BeginTransaction();
        store.SetInt("CurrentStage", stage);
        store.SetInt("Gold_Amount", stage * 10);
        store.SetString("Blob", std::string(3000, static_cast<char>('a' + stage % 26)));
        store.CommitTransaction();
        // With an error code the size call does not throw but returns the largest possible number
        // for a missing file, so the checks below also fail if there is no journal.
        std::error_code error;
        largest =
            std::max<std::uintmax_t>(largest, std::filesystem::file_size(path.string() + "-wal", error));
    }
    EXPECT_LT(largest, 300u * 1024u);
    std::error_code error;
    // After the last commit the journal must be within 64 KiB, a tighter limit than the 300 KiB
    // allowed while the session runs.
    EXPECT_LE(std::filesystem::file_size(path.string() + "-wal", error), 65536u);
}

// Another program holds the file past the busy timeout: the game goes on with the value in memory,
// warns once, and stores it when the file is free again.
TEST_F(SqlitePrefsStoreTest, WriteRefusedByALockedFileIsKeptAndSavedLater) {
    const auto path = File("locked.sqlite");
    { SqlitePrefsStore(path).SetInt("Gold_Amount", 100); }
    std::vector<std::string> warnings;
    // The sink captures a local list, so it has to be removed by its number before the test ends.
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, const std::string& text) {
        if (level == Engine::LogLevel::Warning)
            warnings.push_back(text);
    });
    Engine::Log::SetEcho(false);
    // Opened before the other connection takes its lock, so the store starts normally and first
    // meets the lock when it writes.
    SqlitePrefsStore store(path);
    int notices = 0;
    Engine::Connections connections;
    connections.Add(store.OnSaveFailed(), [&](const std::string&) { ++notices; });

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once and keeps it until the rollback, so the store's attempts to
    // write run out of time.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Gold_Amount", 150);
    store.SetInt("CurrentStage", 2);
    // Answered from memory, as the file still holds 100 at this point.
    EXPECT_EQ(store.GetInt("Gold_Amount"), 150);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.Flush());
    // Two writes and a flush have failed by now, yet there is one notice and one warning: the
    // report covers the whole outage and not each attempt.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(store.Problem(), Engine::StorageProblem::Refused);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Tries again with the lock gone. On success the problem is cleared as well, so the state
    // returns to what it was before the lock.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(store.Problem(), Engine::StorageProblem::None);
    Engine::Log::RemoveSink(sink);
    Engine::Log::SetEcho(true);

    // Reads the file through a separate connection, because the store's own getter would give 150
    // even if nothing had been saved.
    sqlite3* check = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &check), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(check, "SELECT value FROM prefs WHERE key = 'Gold_Amount'", -1, &statement,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 150);
    // Statements must be finalized before the close, as sqlite3_close refuses to close a
    // connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(check);
}

// A disk with no room left (a file size limit in a child process): play goes on, nothing earned is
// lost from memory, and the file still holds the last state it committed.
TEST_F(SqlitePrefsStoreTest, FullDiskKeepsValuesInMemoryAndTheFileWhole) {
    const auto path = File("full.sqlite");
    { SqlitePrefsStore(path).SetInt("Gold_Amount", 1); }
    // The limit is set in a child because it applies to the whole process, and a lowered hard
    // limit cannot be raised again without privileges.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Engine::Log::SetEcho(false);
        // By default this signal ends the process when the size limit is hit. Ignored, it turns
        // the write into an ordinary error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        SqlitePrefsStore store(path);
        // Zero for both the soft and the hard limit, applied only after the store has opened its
        // file, so that opening succeeds and the writes fail.
        const rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store.SetString("Big", std::string(1 << 16, 'g'));
        store.SetInt("Gold_Amount", 2);
        // Failed test macros in the child would not reach the parent, so the result is folded into
        // the exit code, 0 or 3. The order matters: the problem is read after the flush has
        // failed.
        const bool ok = store.GetInt("Gold_Amount") == 2 && store.HasUnsavedChanges() && !store.Flush() &&
                        store.Problem() != Engine::StorageProblem::None;
        ::_exit(ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by the size signal would fail here, before its exit code is looked at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    SqlitePrefsStore store(path);
    // The file still has the amount from before the fork, and neither of the two failed writes
    // left a trace.
    EXPECT_EQ(store.GetInt("Gold_Amount"), 1);
    EXPECT_FALSE(store.HasKey("Big"));
}

// Rows written by hand or by another version: what can be read is read, and what the game could not
// read is copied to prefs_aside before the game's next write replaces it.
TEST_F(SqlitePrefsStoreTest, ValuesTheGameCannotReadAreKeptAsideWhenReplaced) {
    // A row put into the table by hand, what the int getter makes of it, and whether it survives
    // in the side table.
    struct Case {
        const char* name;
        const char* insert;
        int read;        // GetInt("Gold_Amount", -1)
        bool keptAside;  // whether the old row is kept when 5 is written
    };
    // Text or a real number counts as an int when it is one exactly: '250' reads as 250 and 300.0
    // as 300. 5000000000 is above the int limit of 2147483647, so the fallback -1 comes back. A
    // row marked as a string is refused by the int getter even though '500' looks like a number.
    const std::vector<Case> cases = {
        {"int as text", "INSERT INTO prefs VALUES('Gold_Amount', 'int', '250')", 250, false},
        {"whole real", "INSERT INTO prefs VALUES('Gold_Amount', 'int', 300.0)", 300, false},
        {"not a number", "INSERT INTO prefs VALUES('Gold_Amount', 'int', 'lots')", -1, true},
        {"out of range", "INSERT INTO prefs VALUES('Gold_Amount', 'int', 5000000000)", -1, true},
        {"stored as a string", "INSERT INTO prefs VALUES('Gold_Amount', 'string', '500')", -1, true},
    };
    Engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Subtracting the start of the list from the address of the current case gives its index,
        // so the files are aside_0.sqlite to aside_4.sqlite and no case sees another's rows.
        const auto path = File(std::string("aside_") + std::to_string(&c - cases.data()) + ".sqlite");
        { SqlitePrefsStore(path).SetInt("Other", 1); }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Works because the store opened just before has created the table, and it is closed
        // again, so nothing holds the file.
        ASSERT_EQ(sqlite3_exec(db, c.insert, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        {
            SqlitePrefsStore store(path);
            // An unreadable value still counts as present, so a caller can tell it from a key that
            // was never set.
            EXPECT_TRUE(store.HasKey("Gold_Amount"));
            EXPECT_EQ(store.GetInt("Gold_Amount", -1), c.read);
            store.SetInt("Gold_Amount", 5);
        }
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        // The side table may not exist when nothing was set aside. Preparing then fails, which is
        // counted below as no rows kept.
        const int prepared = sqlite3_prepare_v2(
            db, "SELECT count(*) FROM prefs_aside WHERE key = 'Gold_Amount'", -1, &statement, nullptr);
        // The step runs only if preparing succeeded. Otherwise the statement stays null, and
        // finalizing a null statement does nothing.
        const int kept = prepared == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW
                             ? sqlite3_column_int(statement, 0)
                             : 0;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        EXPECT_EQ(kept, c.keptAside ? 1 : 0);
        // Whatever happened to the old row, the new value is stored and readable.
        EXPECT_EQ(SqlitePrefsStore(path).GetInt("Gold_Amount"), 5);
    }
    Engine::Log::SetEcho(true);
}

// Writes inside a transaction reach the file together when the outermost one commits.
TEST_F(SqlitePrefsStoreTest, NestedTransactionsCommitOnceAtTheOutermostEnd) {
    const auto path = File("batch.sqlite");
    SqlitePrefsStore store(path);
    store.SetInt("Gold_Amount", 100);
    // Looks a key up through a new connection, which sees committed data only, unlike the store,
    // which also sees its own pending writes.
    const auto stored = [&](const char* key) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        // SQLITE_STATIC means that SQLite does not copy the key, so the text must live until the
        // statement is finalized. The literals passed below do.
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        // Copied into a string right away, because the pointer from SQLite is no longer valid once
        // the statement is finalized.
        std::string value = sqlite3_step(statement) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                                : "<absent>";
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    };
    store.BeginTransaction();
    store.SetInt("Gold_Amount", 40);
    store.BeginTransaction();
    store.SetString("UnlockedItems", ";classic;flame;");
    // Ends the inner level only. The store already answers 40, while the file still says 100 and
    // knows nothing of the items.
    store.CommitTransaction();
    EXPECT_EQ(store.GetInt("Gold_Amount"), 40);
    EXPECT_EQ(stored("Gold_Amount"), "100");
    EXPECT_EQ(stored("UnlockedItems"), "<absent>");
    // The outer commit brings out the writes of both levels together. The amount reads as "40"
    // because SQLite converts the number when asked for text.
    store.CommitTransaction();
    EXPECT_EQ(stored("Gold_Amount"), "40");
    EXPECT_EQ(stored("UnlockedItems"), ";classic;flame;");
}

TEST_F(SqlitePrefsStoreTest, AcceptsAnEmptyFileAndAnExistingStore) {
    const auto path = File("empty.sqlite");
    // A file of zero bytes is an empty database to SQLite, so the store can set up its table in it
    // and use it like a new one.
    std::ofstream(path, std::ios::binary).close();
    { SqlitePrefsStore(path).SetInt("k", 3); }
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("k"), 3);
}

// A folder where the file should be: the game runs on with settings for this run only.
TEST_F(SqlitePrefsStoreTest, FolderInPlaceOfTheFileKeepsSettingsInMemory) {
    const auto path = File("folder_not_file");
    // A folder takes the very name the store is about to open.
    std::filesystem::create_directories(path);
    std::vector<std::string> warnings;
    const int sink = Engine::Log::AddSink([&](Engine::LogLevel level, const std::string& text) {
        if (level == Engine::LogLevel::Warning)
            warnings.push_back(text);
    });
    Engine::Log::SetEcho(false);
    SqlitePrefsStore store(path);
    store.SetInt("Gold_Amount", 7);
    // A second write after the first could not be stored, to see whether it brings a second
    // warning.
    store.SetInt("Gold_Amount", 8);
    EXPECT_FALSE(store.Flush());
    Engine::Log::SetEcho(true);
    // Removed before the checks, because a failed ASSERT returns at once and would leave a sink
    // that points to a dead list.
    Engine::Log::RemoveSink(sink);
    // One clear warning, not a promise to save later after saying it never will.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("is a folder"), std::string::npos) << warnings[0];
    // Unlike the locked file, which reports Refused and recovers, this place can never take the
    // settings.
    EXPECT_EQ(store.Problem(), Engine::StorageProblem::Unavailable);
    EXPECT_EQ(store.GetInt("Gold_Amount"), 8);
    // The values stay marked as unsaved for as long as the store runs, and the folder itself is
    // left in place.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SqlitePrefsStoreTest, FileUsesWalJournalAndTheDocumentedTable) {
    const auto path = File("shape.sqlite");
    { SqlitePrefsStore(path).SetString("k", "v"); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // WAL mode is recorded in the database file, so a new connection reports it without having set
    // it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // Finalized before the variable is used again for the next query, otherwise the first
    // statement would leak and block the close.
    sqlite3_finalize(statement);
    // The type check is part of the table: other tools writing the file cannot add a third type.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO prefs VALUES('x', 'float', 1.5)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = 'k'", -1, &statement, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The type is stored as the word "string", the same name the hand-written rows in the other
    // tests use.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "string");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "v");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace
