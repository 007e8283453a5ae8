// The game under --watch: files of its data folder changed while it runs, as a designer saves them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TraceRun.h"

namespace {

namespace fs = std::filesystem;
using E2E::TempDir;
using nlohmann::json;

// The game running in the background while the test edits its data; the trace is read as it grows.
class RunningGame {
public:
    RunningGame(const TempDir& dir, const std::vector<std::string>& args)
        : _tracePath(dir.File("trace.jsonl")) {
        std::vector<std::string> all = {"--headless", "--prefs", ":memory:", "--trace", _tracePath};
        all.insert(all.end(), args.begin(), args.end());
        _pid = fork();
        if (_pid == 0) {
            const std::string log = dir.File("output.txt");
            FILE* out = std::freopen(log.c_str(), "w", stdout);
            (void)out;
            dup2(STDOUT_FILENO, STDERR_FILENO);
            std::vector<char*> argv;
            std::string exe = TILETUBE_EXE;
            argv.push_back(exe.data());
            for (auto& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
    }
    ~RunningGame() {
        if (_pid > 0 && !_exited) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Trace lines written so far (a line still being written is left for the next look).
    const std::vector<json>& Lines() {
        std::ifstream in(_tracePath);
        in.seekg(static_cast<std::streamoff>(_readUpTo));
        std::string line;
        while (std::getline(in, line) && !in.eof()) {
            _readUpTo += line.size() + 1;
            if (!line.empty())
                _lines.push_back(json::parse(line, nullptr, false));
        }
        return _lines;
    }
    // Waits (real time, at most timeout) for a trace line after index `after` that satisfies pred;
    // its index, or -1.
    int WaitFor(const std::function<bool(const json&)>& pred, int after = -1,
                std::chrono::milliseconds timeout = std::chrono::milliseconds(8000)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            const auto& lines = Lines();
            for (std::size_t i = static_cast<std::size_t>(after + 1); i < lines.size(); ++i)
                if (pred(lines[i]))
                    return static_cast<int>(i);
            if (Exited())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }
    bool Exited() {
        if (_exited)
            return true;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _exited = true;
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return _exited;
    }
    int Wait() {
        if (!_exited) {
            int status = 0;
            waitpid(_pid, &status, 0);
            _exited = true;
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        Lines();
        return _exitCode;
    }

private:
    std::string _tracePath;
    pid_t _pid = -1;
    bool _exited = false;
    int _exitCode = -1;
    std::size_t _readUpTo = 0;
    std::vector<json> _lines;
};

bool IsEvent(const json& line, const std::string& e) {
    return line.value("e", "") == e;
}

bool IsLog(const json& line, const std::string& level, const std::string& part) {
    return IsEvent(line, "log") && line.value("level", "") == level &&
           line.value("text", "").find(part) != std::string::npos;
}

// The first snapshot line after index `after`, or null.
const json* SnapshotAfter(const std::vector<json>& lines, int after) {
    for (std::size_t i = static_cast<std::size_t>(after + 1); i < lines.size(); ++i)
        if (IsEvent(lines[i], "snapshot"))
            return &lines[i];
    return nullptr;
}

// Visible label texts of a snapshot whose path contains part.
std::vector<std::string> LabelTexts(const json& snapshot, const std::string& part) {
    std::vector<std::string> out;
    for (const auto& label : snapshot["labels"])
        if (label.value("path", "").find(part) != std::string::npos)
            out.push_back(label.value("text", ""));
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const auto& t : texts)
        if (t.find(wanted) != std::string::npos)
            return true;
    return false;
}

// A file rewritten in place, as an editor saves it.
void Save(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no \"" << from << "\" to replace";
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// One run serves every check: a translation change relabels the menu; a changed stage file
// rebuilds the stage in play with its new goals; a broken save of it is refused with a notice
// naming the file and field, and play goes on with the stage as it was; the settings stay as they
// were throughout.
TEST(Watch, ChangesOnDiskReachTheRunningGame) {
    TempDir dir;
    const std::string data = dir.File("data");
    fs::copy(E2E::CheckStagesDataDir(), data, fs::copy_options::recursive);
    const std::string stageFile = data + "/stages/check/CheckRollThrough.json";
    const std::string tableFile = data + "/localisation/Translations.csv";
    const std::string stage = E2E::ReadText(stageFile);
    const std::string table = E2E::ReadText(tableFile);

    // Start on frame 60; a snapshot every 10 frames, so that one follows each change soon.
    std::string input;
    for (int f = 10; f < 240; f += 10) {
        if (f == 60)
            input += "{\"f\": 60, \"tap\": \"StartGameButton\"}\n";
        input += "{\"f\": " + std::to_string(f) + ", \"snapshot\": \"s" + std::to_string(f) + "\"}\n";
    }
    dir.Write("input.jsonl", input);
    RunningGame game(dir, {"--data", data, "--watch", "--input", dir.File("input.jsonl"), "--frames", "240",
                           "--pref-int", "SfxEnabled=0"});

    // In the menu: the level prefix comes from the table, and a new text for it shows at once.
    // A sanitizer build may take a while to start.
    const int spawned = game.WaitFor([](const json& l) { return IsEvent(l, "stageSpawned"); }, -1,
                                     std::chrono::milliseconds(30000));
    ASSERT_GE(spawned, 0) << "the game did not start: "
                          << E2E::ReadText(dir.File("output.txt")).substr(0, 2000);
    Save(tableFile, Replaced(table, "LEVEL;Level;", "LEVEL;Etappe;"));
    const int relabelled = game.WaitFor([](const json& l) { return IsLog(l, "info", "Reloaded"); }, spawned);
    ASSERT_GE(relabelled, 0) << "the translation change was not reloaded";
    EXPECT_NE(game.Lines()[static_cast<std::size_t>(relabelled)]["text"].get<std::string>().find(
                  "localisation/Translations.csv"),
              std::string::npos);
    game.WaitFor([](const json& l) { return IsEvent(l, "snapshot"); }, relabelled);
    const json* menu = SnapshotAfter(game.Lines(), relabelled);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Has(LabelTexts(*menu, "CurrentStageLabel"), "Etappe 1")) << menu->dump().substr(0, 3000);
    EXPECT_FALSE(Has(LabelTexts(*menu, "CurrentStageLabel"), "Level 1"));

    // In play: the stage file gains a goal; the stage is built again and play goes on.
    const int started = game.WaitFor([](const json& l) { return IsEvent(l, "stageStarted"); }, relabelled);
    ASSERT_GE(started, 0) << "the stage was not started";
    Save(stageFile, Replaced(stage, "\"goals\": []", "\"goals\": [{\"count\": 4, \"tile\": \"TileBerry\"}]"));
    const int respawned = game.WaitFor([](const json& l) { return IsEvent(l, "stageSpawned"); }, started);
    ASSERT_GE(respawned, 0) << "the changed stage was not built again";
    EXPECT_EQ(game.Lines()[static_cast<std::size_t>(respawned)]["id"], 0);
    const int restarted = game.WaitFor([](const json& l) { return IsEvent(l, "stageStarted"); }, respawned);
    EXPECT_GE(restarted, 0) << "play did not go on after the rebuild";
    game.WaitFor([](const json& l) { return IsEvent(l, "snapshot"); }, respawned);
    const json* rebuilt = SnapshotAfter(game.Lines(), respawned);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(Has(LabelTexts(*rebuilt, "Goal"), "4")) << "the new goal is not on screen";

    // A broken save: refused, named on screen and in the log, and the stage stays as it was.
    Save(stageFile, Replaced(E2E::ReadText(stageFile), "\"holdersCount\": 3", "\"holdersCount\": 99"));
    const int refused =
        game.WaitFor([](const json& l) { return IsLog(l, "warning", "Reload refused"); }, respawned);
    ASSERT_GE(refused, 0) << "the broken save was not refused";
    game.WaitFor([](const json& l) { return IsEvent(l, "snapshot"); }, refused);
    const json* broken = SnapshotAfter(game.Lines(), refused);
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(Has(LabelTexts(*broken, "DataNotice"), "stages/check/CheckRollThrough.json: holdersCount"))
        << broken->dump().substr(0, 3000);
    EXPECT_TRUE(Has(LabelTexts(*broken, "Goal"), "4")) << "the last good stage is no longer shown";

    EXPECT_EQ(game.Wait(), 0) << E2E::ReadText(dir.File("output.txt")).substr(0, 3000);
    const auto& lines = game.Lines();
    int spawns = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsEvent(lines[i], "stageSpawned"))
            ++spawns;
        // The only error lines are the broken file's, each naming it and the field.
        if (IsEvent(lines[i], "log") && lines[i].value("level", "") == "error") {
            EXPECT_NE(lines[i].value("text", "").find("CheckRollThrough.json: holdersCount"),
                      std::string::npos)
                << lines[i].dump();
        }
    }
    EXPECT_EQ(spawns, 2) << "the refused save built the stage again";
    ASSERT_TRUE(IsEvent(lines.back(), "exit"));
    EXPECT_EQ(lines.back()["prefs"].value("SfxEnabled", -1), 0);
}

}  // namespace
