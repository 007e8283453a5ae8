/*
 * Runs the game executable as a child process and turns what it leaves behind into data a test can
 * check. RunRaw does the launching and collects the output and exit code; RunGame puts default
 * arguments in front and then parses the trace file from the test's TempDir into the result, which
 * Events, Find and IndexOf search. The remaining helpers prepare input scripts and edited copies
 * of the shipped data for such runs. A TempDir has to outlive the runs that use it, because its
 * destructor deletes the folder.
 */
#include "TraceRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace E2E {

std::vector<nlohmann::json> RunResult::Events(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace)
        if (line.value("e", "") == name)
            out.push_back(line);
    return out;
}

// The pointer leads into this result's own trace, so it is valid only while the result lives and
// its trace is not changed.
const nlohmann::json* RunResult::Find(const std::string& name) const {
    for (const auto& line : trace)
        if (line.value("e", "") == name)
            return &line;
    return nullptr;
}

int RunResult::IndexOf(const std::string& name, const std::string& field, const nlohmann::json& value) const {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].value("e", "") != name)
            continue;
        // An empty field matches on the event name alone. The contains test has to come first,
        // because a const json object must not be indexed with a missing key. With "id" and 2, a
        // spawn with id 5 is passed over and the one with id 2 is returned.
        if (!field.empty() && (!trace[i].contains(field) || trace[i][field] != value))
            continue;
        return static_cast<int>(i);
    }
    return -1;
}

TempDir::TempDir() {
    // mkdtemp overwrites the six X's in place, so the template must be a writable string, and it
    // holds the real folder name only after the call.
    std::string templ = (std::filesystem::temp_directory_path() / "tiletube-e2e-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        // Nothing of a test can run without its folder; say why (a full disk, most often) before
        // stopping, so the run's log does not end on a bare abort.
        std::perror(("e2e: cannot make a scratch folder " + templ).c_str());
        // abort() does not promise to flush stdio, so buffered test output is pushed out first.
        std::fflush(stdout);
        std::abort();
    }
    _path = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
    std::string p = File(name);
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // path is handed on.
    std::ofstream(p) << text;
    return p;
}

RunResult RunRaw(const std::vector<std::string>& args) {
    RunResult result;
    int pipeFd[2];
    // Without a pipe no child is started, and the result keeps its initial exit code of -1.
    if (pipe(pipeFd) != 0)
        return result;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        dup2(pipeFd[1], STDERR_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char*> argv;
        std::string exe = TILETUBE_EXE;
        argv.push_back(exe.data());
        // execv wants writable char pointers. The copies are complete before any pointer is taken,
        // since a growing vector could move the strings.
        std::vector<std::string> copies = args;
        for (auto& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test program, and the caller sees exit code 127.
        _exit(127);
    }
    // The parent must give up its write end, or read() below would never report the end of the
    // output.
    close(pipeFd[1]);
    char buf[4096];
    ssize_t n;
    // The pipe is drained before waitpid: a child blocked on a full pipe would never exit while
    // the parent waited for it.
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        result.output.append(buf, static_cast<std::size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is reported as 128 plus its number, so SIGSEGV (11) gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

RunResult RunGame(const TempDir& dir, const std::vector<std::string>& args, const std::string& prefs) {
    std::vector<std::string> all = {"--headless", "--prefs", prefs, "--trace", dir.File("trace.jsonl")};
    all.insert(all.end(), args.begin(), args.end());
    RunResult result = RunRaw(all);
    // If the run wrote no trace file, the loop reads nothing and the trace stays empty.
    std::ifstream in(dir.File("trace.jsonl"));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            result.trace.push_back(nlohmann::json::parse(line, nullptr, false));
    return result;
}

std::string WinFirstStageInput(int startFrame) {
    // Offsets count from startFrame: with 30, the hint is pressed on frame 120, the finger goes
    // down on 190, moves on 194 and lifts on 320.
    auto line = [](int f, const std::string& rest) {
        return "{\"f\": " + std::to_string(f) + ", " + rest + "}\n";
    };
    // The hint shows 0.6 s after the start and freezes the game until its button (bottom centre of
    // the panel) is pressed; play goes on after the one-second countdown. The finger then goes down
    // and slides a thumb's length right and a little up, (294, 137) pixels: the knob, which starts
    // pointing straight down, swings 50 degrees round to the right, into the first gap.
    return line(startFrame, "\"tap\": \"StartGameButton\"") +
           line(startFrame + 90, "\"pointer\": \"down\", \"x\": 540, \"y\": 570") +
           line(startFrame + 91, "\"pointer\": \"up\", \"x\": 540, \"y\": 570") +
           line(startFrame + 160, "\"pointer\": \"down\", \"x\": 540, \"y\": 800") +
           line(startFrame + 164, "\"pointer\": \"move\", \"x\": 834, \"y\": 937") +
           line(startFrame + 290, "\"pointer\": \"up\", \"x\": 834, \"y\": 937");
}

const std::string& CheckStagesDataDir() {
    namespace fs = std::filesystem;
    // Built on the first call and kept until the program ends, so callers share one folder; a test
    // that edits the data needs a copy of its own. The pointer lets the lambda hand over the
    // TempDir without copying it, as a destroyed copy would delete the folder.
    static const std::unique_ptr<TempDir> dir = [] {
        auto made = std::make_unique<TempDir>();
        const std::string copy = made->File("data");
        fs::copy(TILETUBE_DATA_DIR, copy, fs::copy_options::recursive);
        fs::create_directories(copy + "/stages/check");
        std::string list;
        // The order here is the catalogue order and must match CheckStageId.
        for (const char* name : {"CheckRollThrough", "CheckFloorPlatform", "CheckMixedTiles",
                                 "CheckThreeBerries", "CheckEightGoals"}) {
            fs::copy_file(std::string(TILETUBE_TEST_DIR) + "/e2e/fixtures/puzzle/" + name + ".json",
                          copy + "/stages/check/" + name + ".json");
            list += std::string(list.empty() ? "" : ", ") + "\"" + name + "\"";
        }
        std::ofstream(copy + "/stages/ControlSet.json", std::ios::trunc)
            << "{ \"$type\": \"StagesSet\", \"setId\": \"Control\", \"stages\": [" << list << "] }\n";
        std::ofstream(copy + "/localisation/tutorial/Tutorial.json", std::ios::trunc)
            << "{ \"$type\": \"TutorialConfig\", \"states\": [] }\n";
        std::ofstream(copy + "/progression/features/FeaturesUnlock.json", std::ios::trunc)
            << "{ \"$type\": \"FeaturesUnlockConfig\", \"unlockableFeatures\": [], \"progressBarFeatures\": "
               "[],"
               " \"widgetPrefab\": \"FeatureUnlockMarker\" }\n";
        const std::string sdkFile = copy + "/publisher/LocalSdkConfig.json";
        std::ifstream sdkIn(sdkFile);
        std::string sdk((std::istreambuf_iterator<char>(sdkIn)), std::istreambuf_iterator<char>());
        sdkIn.close();
        const std::string from = "\"interstitialDuration\": 2.0";
        // Stops loudly if the shipped text has changed, rather than leaving the advert's length as
        // it was.
        if (sdk.find(from) == std::string::npos)
            throw std::runtime_error("the shipped LocalSdkConfig has no " + from);
        sdk.replace(sdk.find(from), from.size(), "\"interstitialDuration\": 0");
        std::ofstream(sdkFile, std::ios::trunc) << sdk;
        return made;
    }();
    static const std::string path = dir->File("data");
    return path;
}

void ExpectBrokenDataRefused(const char* name, const std::function<void(const std::string& data)>& edit,
                             const std::string& error, int frames) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::copy(TILETUBE_DATA_DIR, data, std::filesystem::copy_options::recursive);
    // The edit touches only this call's copy, and both runs below then read the same broken data.
    edit(data);
    const auto check = RunRaw({"--check-data", "--data", data});
    EXPECT_EQ(check.exitCode, 2) << check.output.substr(0, 2000);
    EXPECT_NE(check.output.find(error), std::string::npos) << check.output.substr(0, 2000);
    const auto run = RunGame(dir, {"--data", data, "--frames", std::to_string(frames)});
    EXPECT_EQ(run.exitCode, 2) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find(error), std::string::npos) << run.output.substr(0, 2000);
    EXPECT_EQ(run.IndexOf("sceneLoaded"), -1) << "the game started on data it refuses";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    // For a file that cannot be opened this inserts nothing, which leaves the text empty.
    text << in.rdbuf();
    return text.str();
}

}  // namespace E2E
