#include "platform/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::PrefEntry;
using Engine::PrefType;
using Engine::SqlitePrefsStore;

// A fresh folder per test, removed afterwards.
class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = std::filesystem::temp_directory_path() /
               ("tiletube_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path File(const std::string& name) const { return _dir / name; }

    std::filesystem::path _dir;
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopen) {
    const auto path = File("prefs.sqlite");
    {
        SqlitePrefsStore store(path);
        store.SetInt("CurrentStage", 4);
        store.SetString("LANG", "de-de");
        store.SetInt("CurrentStage", 5);
    }
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("CurrentStage", -1), 5);
    EXPECT_EQ(store.GetString("LANG", "none"), "de-de");
}

// The writer process dies without closing the database or running any destructor: every write that
// returned must be there for the next run.
TEST_F(SqlitePrefsStoreTest, WritesSurviveAProcessThatDiesWithoutClosing) {
    const auto path = File("crash.sqlite");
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
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("Gold_Amount"), 95);
    EXPECT_EQ(store.GetString("UnlockedItems"), "Ball1;Ball2;");
}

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
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "now text");
}

TEST_F(SqlitePrefsStoreTest, MissingKeysGiveDefaultsAndDeleteRemoves) {
    SqlitePrefsStore store(":memory:");
    EXPECT_FALSE(store.HasKey("MusicEnabled"));
    EXPECT_EQ(store.GetInt("MusicEnabled", 1), 1);
    EXPECT_EQ(store.GetString("LANG", "en-us"), "en-us");

    store.SetInt("MusicEnabled", 0);
    store.DeleteKey("MusicEnabled");
    store.DeleteKey("NeverThere");
    EXPECT_FALSE(store.HasKey("MusicEnabled"));
    EXPECT_EQ(store.GetInt("MusicEnabled", 1), 1);
}

TEST_F(SqlitePrefsStoreTest, MemoryStoreLeavesNothingOnDisk) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(_dir);
    {
        SqlitePrefsStore store(":memory:");
        store.SetInt("k", 1);
        EXPECT_EQ(store.GetInt("k"), 1);
    }
    SqlitePrefsStore again(":memory:");
    EXPECT_FALSE(again.HasKey("k"));
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(_dir));
}

TEST_F(SqlitePrefsStoreTest, CreatesMissingParentFolders) {
    const auto path = File("a/b/c/prefs.sqlite");
    SqlitePrefsStore store(path);
    store.SetInt("k", 1);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SqlitePrefsStoreTest, OddKeysAndValuesAreStoredExactly) {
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
            store.SetInt("int:" + text, static_cast<int>(text.size()));
        }
    }
    SqlitePrefsStore store(path);
    for (const auto& text : texts) {
        EXPECT_TRUE(store.HasKey(text)) << text;
        EXPECT_EQ(store.GetString(text, "<absent>"), text);
        EXPECT_EQ(store.GetInt("int:" + text, -1), static_cast<int>(text.size())) << text;
    }
    EXPECT_EQ(store.ListAll().size(), texts.size() * 2);
}

TEST_F(SqlitePrefsStoreTest, IntExtremesRoundTrip) {
    SqlitePrefsStore store(":memory:");
    for (int value : {0, -1, 2147483647, -2147483647 - 1}) {
        store.SetInt("v", value);
        EXPECT_EQ(store.GetInt("v", 12345), value);
    }
}

TEST_F(SqlitePrefsStoreTest, ListAllGivesEveryKeySortedWithTypeAndValue) {
    SqlitePrefsStore store(":memory:");
    store.SetString("b", "two");
    store.SetInt("a", 1);
    store.SetInt("c", -3);
    const std::vector<PrefEntry> entries = store.ListAll();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, PrefType::Int);
    EXPECT_EQ(entries[0].intValue, 1);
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
    store.OnWritten().Add([&](const PrefEntry& entry) {
        // The value is already readable when the observer runs.
        EXPECT_TRUE(store.HasKey(entry.key));
        seen.push_back(entry.key + "=" + entry.text + (entry.type == PrefType::Int ? ":int" : ":string"));
    });
    store.SetInt("SfxEnabled", 0);
    store.SetString("LANG", "fr-fr");
    store.DeleteKey("LANG");
    store.GetInt("SfxEnabled");
    EXPECT_EQ(seen, (std::vector<std::string>{"SfxEnabled=0:int", "LANG=fr-fr:string"}));
}

// Files the store must refuse without changing them: the error names the file.
TEST_F(SqlitePrefsStoreTest, RefusesFilesThatAreNotItsDatabase) {
    struct Case {
        const char* name;
        std::string content;    // written as a plain file when createSql is null
        const char* createSql;  // else a database is made holding this schema
    };
    const std::vector<Case> cases = {
        {"text.sqlite", "this is not a database, it is the player's diary\n", nullptr},
        {"garbage.sqlite", std::string(4096, '\x5a'), nullptr},
        {"two_columns.sqlite", "", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"},
        {"renamed.sqlite", "",
         "CREATE TABLE prefs(name TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)"},
        {"no_key.sqlite", "", "CREATE TABLE prefs(key TEXT, type TEXT NOT NULL, value NOT NULL)"},
        {"extra.sqlite", "",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL, extra INT)"},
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
            sqlite3_close(db);
        }
        const auto sizeBefore = std::filesystem::file_size(path);
        try {
            SqlitePrefsStore store(path);
            ADD_FAILURE() << "opened a file that is not a settings database";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
        EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
    }
}

TEST_F(SqlitePrefsStoreTest, AcceptsAnEmptyFileAndAnExistingStore) {
    const auto path = File("empty.sqlite");
    std::ofstream(path, std::ios::binary).close();
    { SqlitePrefsStore(path).SetInt("k", 3); }
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(SqlitePrefsStoreTest, UnopenablePathIsAnErrorNamingIt) {
    const auto path = File("folder_not_file");
    std::filesystem::create_directories(path);
    try {
        SqlitePrefsStore store(path);
        FAIL() << "opened a folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

TEST_F(SqlitePrefsStoreTest, FileUsesWalJournalAndTheDocumentedTable) {
    const auto path = File("shape.sqlite");
    { SqlitePrefsStore(path).SetString("k", "v"); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    // The type check is part of the table: other tools writing the file cannot add a third type.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO prefs VALUES('x', 'float', 1.5)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = 'k'", -1, &statement, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "string");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "v");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace
