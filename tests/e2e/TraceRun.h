#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace E2E {

// One run of the real game executable, headless, with its trace read back.
struct RunResult {
    int exitCode = -1;
    std::string output;                 // stdout and stderr together
    std::vector<nlohmann::json> trace;  // one object per trace line

    // Trace lines of one event, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // The first line of an event that satisfies pred, or null.
    const nlohmann::json* Find(const std::string& name) const;
    // Index of the first line of an event in the trace, or -1.
    int IndexOf(const std::string& name, const std::string& field = "",
                const nlohmann::json& value = nullptr) const;
};

// A scratch folder for one test (removed when the object goes).
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }
    // Writes lines to a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string _path;
};

// Runs `tiletube --headless --prefs <prefs> --trace <dir>/trace.jsonl <args>`; prefs defaults to :memory:.
RunResult RunGame(const TempDir& dir, const std::vector<std::string>& args,
                  const std::string& prefs = ":memory:");
// Runs the executable with exactly these arguments (no defaults added).
RunResult RunRaw(const std::vector<std::string>& args);

// Input lines (screen 1080x1920) that win the shipped first stage: the start button is tapped on
// frame startFrame, the steering hint is pressed away, and the finger slides up and right so that
// the ball rolls round to the gap in the first wall and stays there to the finish (about 520
// frames after the start tap).
std::string WinFirstStageInput(int startFrame);

// Ids of the small stages made for the tests (tests/e2e/fixtures/puzzle), in their catalogue order:
// rolled straight through, a platform on the floor, three different tiles on the floor with three
// holders, three equal tiles, and eight goals (the first, one berry, met by the berry on the floor).
enum CheckStageId {
    kRollThrough = 0,
    kFloorPlatform = 1,
    kMixedTiles = 2,
    kThreeBerries = 3,
    kEightGoals = 4
};

// A copy of the shipped data, made once per test program, whose catalogue is the check stages and
// which holds nothing that would stand between a test and its puzzle: no tutorial step, no feature
// window, and a stage-end advert that continues at once.
const std::string& CheckStagesDataDir();

// A copy of the shipped data broken by edit (given the copy's folder) is refused the same way by
// the data check and by the game started on it: exit 2, the message naming the file and field
// (error), and no scene loaded. Reports through gtest, under SCOPED_TRACE(name).
void ExpectBrokenDataRefused(const char* name, const std::function<void(const std::string& data)>& edit,
                             const std::string& error, int frames = 5);

// The whole text of a file (empty when it cannot be read).
std::string ReadText(const std::string& path);

}  // namespace E2E
