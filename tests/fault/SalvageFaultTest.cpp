// Kills the settings store while it replaces a damaged file with the rows it could read, at random
// moments from the damage being found to the store being open, and checks what the next start finds:
// every recovered value, whatever the moment. TILETUBE_SALVAGE_KILLS sets the number of kills.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class SalvageFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("tiletube_salvage_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        Engine::Log::SetEcho(false);
    }
    void TearDown() override {
        Engine::Log::SetEcho(true);
        fs::remove_all(_dir);
    }

    // A settings file of another shape (an extra column): damaged for the game, every row readable.
    static void MakeDamaged(const fs::path& path) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string sql =
            "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT "
            "NULL, extra INT); INSERT INTO prefs VALUES('Gold_Amount', 'int', 4321, 0);"
            "INSERT INTO prefs VALUES('CurrentStage', 'int', 57, 0);";
        // Enough rows that building the replacement takes a while to hit.
        for (int i = 0; i < 300; ++i)
            sql += "INSERT INTO prefs VALUES('Item" + std::to_string(i) + "', 'string', '" +
                   std::string(100, 'x') + "', 0);";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Opens the store on path in a child process; kills it after delay unless negative. True when
    // the child was killed before it finished.
    static bool OpenInChild(const fs::path& path, std::chrono::microseconds delay) {
        const pid_t child = ::fork();
        if (child == 0) {
            Engine::Log::SetEcho(false);
            { Engine::SqlitePrefsStore store(path); }
            ::_exit(0);
        }
        if (delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    fs::path _dir;
};

TEST_F(SalvageFaultTest, AKillWhileReplacingADamagedFileLosesNothing) {
    const fs::path original = _dir / "original.sqlite";
    MakeDamaged(original);

    // How long one whole salvage takes: the kills are spread over a little more than that.
    const fs::path timed = _dir / "timed.sqlite";
    std::vector<long> durations;
    for (int i = 0; i < 5; ++i) {
        fs::remove(timed);
        fs::copy_file(original, timed);
        const auto start = Clock::now();
        ASSERT_FALSE(OpenInChild(timed, std::chrono::microseconds(-1)));
        durations.push_back(static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count()));
    }
    std::sort(durations.begin(), durations.end());
    const long window = durations[durations.size() / 2] * 5 / 4;

    const char* asked = std::getenv("TILETUBE_SALVAGE_KILLS");
    const int wanted = asked != nullptr ? std::max(1, std::atoi(asked)) : 120;
    std::mt19937 random(20270105u);
    std::uniform_int_distribution<long> delay(0, window);
    int killed = 0, attempts = 0;
    // On a busy machine a salvage may run much faster than it did while it was timed, so most
    // kills come too late; the cap leaves room for that (a kill in the window is all that counts).
    while (killed < wanted && attempts < wanted * 12) {
        ++attempts;
        const fs::path path = _dir / ("kill" + std::to_string(attempts) + ".sqlite");
        fs::copy_file(original, path);
        const bool wasKilled = OpenInChild(path, std::chrono::microseconds(delay(random)));
        killed += wasKilled ? 1 : 0;
        SCOPED_TRACE("attempt " + std::to_string(attempts) + (wasKilled ? ", killed" : ", finished"));
        Engine::SqlitePrefsStore next(path);
        EXPECT_EQ(next.GetInt("Gold_Amount", -1), 4321);
        EXPECT_EQ(next.GetInt("CurrentStage", -1), 57);
        EXPECT_EQ(next.GetString("Item299"), std::string(100, 'x'));
        EXPECT_EQ(next.Problem(), Engine::StorageProblem::None);
        if (HasFailure())
            break;
        for (const auto& left : fs::directory_iterator(_dir))
            if (left.path().filename().string().rfind(path.filename().string(), 0) == 0)
                fs::remove(left.path());
    }
    std::printf("salvage window about %ld us; %d kills in it survived (%d runs)\n", window, killed, attempts);
    EXPECT_GE(killed, wanted);
    RecordProperty("kills", killed);
}

}  // namespace
