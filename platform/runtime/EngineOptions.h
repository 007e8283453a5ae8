#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Everything the command line can ask of a run.
struct EngineOptions {
    bool headless = false;
    long long frames = -1;  // stop after this many frames; -1: no limit
    double seconds = -1.0;  // stop after this much unscaled time; negative: no limit
    std::string dataDir;
    std::string prefsPath;  // empty: the player's default database
    std::vector<std::pair<std::string, int>> prefInts;
    std::vector<std::pair<std::string, std::string>> prefStrings;
    std::string tracePath;
    std::string inputPath;
    bool autoplay = false;
    int stages = -1;                // with autoplay: stop after this many finished stages
    std::string player = "expert";  // with autoplay: who plays, "expert" or "novice"
    int runs = 0;  // with autoplay: play each stage this many times from a fresh start; 0: play on
    std::uint64_t seed = 20261223;
    int screenWidth = 0;  // 0: the backend's default
    int screenHeight = 0;
    std::string screenshotPath;
    long long screenshotFrame = -1;
    int samples = -1;  // samples per pixel drawn; -1: the backend's choice for the driver
    // The 3D world's share of the screen's width and height (0.25 to 1); negative: as the data's
    // RenderSettings choose for the device.
    float worldScale = -1.0f;
    bool checkData = false;
    std::string language = "en-us";
    bool hapticsSupported = false;
    // Reload the data folder when its files change (desktop and headless; the web has no folder).
    bool watch = false;
    // Start at this stage number (1 = the first), on a copy of the settings unless --prefs names a
    // file; 0: where the settings say.
    int stage = 0;
    // Trace the ball's place every this many frames while a stage is played; 0: not at all.
    int traceBallEvery = 0;
    // Info lines the run logs once its trace is open (what a page's query left out, say).
    std::vector<std::string> startNotes;
};

// Reads argv into options; false with a message for bad arguments.
bool ParseCommandLine(int argc, const char* const* argv, EngineOptions& options, std::string& error);

// The usage text for --help.
const char* UsageText();

}  // namespace Engine
