// Kills or starves the real game at every write its settings database sees during one player action
// (a purchase, a stage end, a settings change), then checks the file as the next start would: it
// passes SQLite's integrity check and holds either the state before the action or the state after
// it, never a mix.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Prefs = std::map<std::string, std::string>;

class SaveFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir =
            fs::temp_directory_path() / ("tiletube_fault_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    std::string File(const std::string& name) const { return (_dir / name).string(); }

    // Runs the game headless on prefs with the write fault shim; returns the exit status (128 + signal
    // when killed).
    int Run(const std::vector<std::string>& args, const std::string& prefs, long at, const char* mode,
            long* count = nullptr) const {  // NOLINT(readability-non-const-parameter): read into
        const std::string countFile = File("count.txt");
        const int status = Wait(Start(args, prefs, at, mode, countFile));
        if (count != nullptr) {
            std::ifstream in(countFile);
            in >> *count;
        }
        return status;
    }

    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t Start(const std::vector<std::string>& args, const std::string& prefs, long at, const char* mode,
                const std::string& countFile) const {
        std::vector<std::string> all = {TILETUBE_EXE, "--headless", "--prefs", prefs};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<std::string> env = {
            std::string("LD_PRELOAD=") + TILETUBE_FAULT_SHIM,
            "TILETUBE_FAULT_FILE=" + fs::path(prefs).filename().string(),
            "TILETUBE_FAULT_AT=" + std::to_string(at),
            std::string("TILETUBE_FAULT_MODE=") + mode,
            "TILETUBE_FAULT_COUNT=" + countFile,
            // A sanitized game does not mind the shim coming before its runtime.
            "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0",
        };
        std::fflush(stdout);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<char*> argv;
            argv.reserve(all.size() + 1);
            for (auto& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            std::vector<char*> envp;
            envp.reserve(env.size() + 1);
            for (auto& e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            const std::string devNull = "/dev/null";
            std::freopen(devNull.c_str(), "w", stdout);
            std::freopen(devNull.c_str(), "w", stderr);
            ::execve(all[0].c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        return pid;
    }

    // Opens the file as the next start would (replaying its journal) and reads the keys asked for;
    // fails the test when SQLite finds the file damaged.
    static Prefs Read(const std::string& path, const std::vector<std::string>& keys) {
        Prefs out;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok");
        sqlite3_finalize(statement);
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        for (const std::string& key : keys) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            out[key] = sqlite3_step(statement) == SQLITE_ROW
                           ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                           : "<absent>";
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return out;
    }

    static std::string Describe(const Prefs& prefs) {
        std::string out;
        for (const auto& [key, value] : prefs)
            out += key + "=" + value + " ";
        return out;
    }

    // Makes the starting file, runs the action once cleanly to learn its end state and its number of
    // writes, then once per write and fault mode; every file left behind must be whole and hold the
    // start or the end state.
    void CheckEveryWrite(const std::vector<std::string>& seedArgs, const std::vector<std::string>& action,
                         const std::vector<std::string>& keys) {
        const std::string seed = File("seed.sqlite");
        ASSERT_EQ(Run(seedArgs, seed, 0, "kill"), 0);
        const Prefs before = Read(seed, keys);

        const std::string clean = File("clean.sqlite");
        fs::copy_file(seed, clean);
        long writes = 0;
        ASSERT_EQ(Run(action, clean, 0, "kill", &writes), 0);
        const Prefs after = Read(clean, keys);
        ASSERT_NE(before, after) << "the action changed nothing: " << Describe(after);
        ASSERT_GT(writes, 0);

        struct Job {
            std::string mode;
            long at;
            std::string prefs;
            pid_t pid = -1;
        };
        std::vector<Job> jobs;
        for (const char* mode : {"kill", "torn", "full"})
            for (long at = 1; at <= writes; ++at)
                jobs.push_back({mode, at, File(std::string(mode) + std::to_string(at) + ".sqlite")});
        // A few runs at once: each is one mostly single-threaded process.
        const std::size_t parallel = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
        int killed = 0;
        for (std::size_t first = 0; first < jobs.size(); first += parallel) {
            const std::size_t end = std::min(jobs.size(), first + parallel);
            for (std::size_t i = first; i < end; ++i) {
                fs::copy_file(seed, jobs[i].prefs);
                jobs[i].pid = Start(action, jobs[i].prefs, jobs[i].at, jobs[i].mode.c_str(),
                                    File("count" + std::to_string(i) + ".txt"));
            }
            for (std::size_t i = first; i < end; ++i) {
                const Job& job = jobs[i];
                SCOPED_TRACE(job.mode + " at write " + std::to_string(job.at) + " of " +
                             std::to_string(writes));
                const int status = Wait(job.pid);
                if (job.mode == "full") {
                    // A refused write never ends the game.
                    EXPECT_EQ(status, 0);
                } else {
                    EXPECT_EQ(status, 128 + SIGKILL);
                    ++killed;
                }
                const Prefs left = Read(job.prefs, keys);
                EXPECT_TRUE(left == before || left == after)
                    << "mixed state: " << Describe(left) << "; before: " << Describe(before)
                    << "; after: " << Describe(after);
            }
        }
        std::printf("%ld writes, %d kills and %ld refused writes survived\n", writes, killed, writes);

        // With every write refused, the player sees the notice while the game goes on.
        const std::string refused = File("refused.sqlite");
        fs::copy_file(seed, refused);
        std::vector<std::string> traced = action;
        traced.insert(traced.end(), {"--trace", File("refused.jsonl")});
        ASSERT_EQ(Run(traced, refused, 1, "full"), 0);
        std::ifstream trace(File("refused.jsonl"));
        std::string line, last;
        while (std::getline(trace, line))
            if (!line.empty())
                last = line;
        // (The first write is the file's own set-up, so the file is then only read for this run.)
        EXPECT_NE(last.find("\"path\":\"StorageNotice/Panel/Label\",\"text\":\"Progress cannot be saved"),
                  std::string::npos)
            << last.substr(0, 2000);
        RecordProperty("kills", killed);
        RecordProperty("writes", static_cast<int>(writes));
    }

    fs::path _dir;
};

TEST_F(SaveFaultTest, PurchaseIsStoredWholeOrNotAtAll) {
    const std::string shop = File("shop.jsonl");
    std::ofstream(shop)
        << "{\"f\": 30, \"tap\": \"ShopOpenButton\"}\n{\"f\": 60, \"tap\": \"PurchaseButton\"}\n";
    CheckEveryWrite({"--frames", "10", "--pref-int", "Gold_Amount=2400"}, {"--frames", "70", "--input", shop},
                    {"Gold_Amount", "UnlockedItems", "None_Selected"});
}

TEST_F(SaveFaultTest, StageEndPaysOnceAndMovesOnTogether) {
    CheckEveryWrite({"--frames", "10", "--pref-int", "Gold_Amount=100"}, {"--autoplay", "--stages", "1"},
                    {"Gold_Amount", "CurrentStage"});
}

TEST_F(SaveFaultTest, SettingsChangeIsStoredWholeOrNotAtAll) {
    const std::string settings = File("settings.jsonl");
    std::ofstream(settings) << "{\"f\": 30, \"tap\": \"SettingsOpenButton\"}\n"
                               "{\"f\": 60, \"tap\": \"MusicEnabledToggle\"}\n";
    CheckEveryWrite({"--frames", "10"}, {"--frames", "70", "--input", settings}, {"MusicEnabled", "LANG"});
}

// A file (and folder) the game may only read: the stage is played and paid in memory, the notice
// shows, the game ends normally, and the file still holds what it held.
TEST_F(SaveFaultTest, AReadOnlyFileKeepsTheGameGoingOnTheValuesInMemory) {
    const std::string prefs = File("readonly.sqlite");
    ASSERT_EQ(Run({"--frames", "10", "--pref-int", "Gold_Amount=100"}, prefs, 0, "kill"), 0);
    const Prefs before = Read(prefs, {"Gold_Amount", "CurrentStage"});
    const std::string trace = File("readonly.jsonl");
    ASSERT_EQ(Run({"--autoplay", "--stages", "1", "--trace", trace}, prefs, 0, "readonly"), 0);
    EXPECT_EQ(Read(prefs, {"Gold_Amount", "CurrentStage"}), before);
    std::ifstream in(trace);
    std::string line, last;
    bool finished = false;
    while (std::getline(in, line)) {
        finished = finished || line.find("\"stageFinished\"") != std::string::npos;
        if (!line.empty())
            last = line;
    }
    EXPECT_TRUE(finished);
    EXPECT_NE(last.find("\"text\":\"Progress cannot be saved on this device this time\""), std::string::npos)
        << last.substr(0, 2000);
    // The stage's pay is held in memory: the exit line's gold is more than the file's.
    const std::string key = "\"Gold_Amount\":";
    const auto at = last.find(key);
    ASSERT_NE(at, std::string::npos) << last.substr(0, 400);
    EXPECT_GT(std::stol(last.substr(at + key.size())), std::stol(before.at("Gold_Amount")))
        << last.substr(0, 400);
}

}  // namespace
