#include "platform/runtime/EngineOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

bool ParseLong(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // nan and infinity are refused: a limit that never compares true would never stop a run.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Most samples per pixel a driver offers (GL_MAX_SAMPLES is 16 or less on every driver we know).
constexpr long long kMostSamplesPerPixel = 16;

}  // namespace

const char* UsageText() {
    return "usage: tiletube [options]\n"
           "  (no options)            open the game window and play\n"
           "  --headless              no window, GPU or sound device; fixed 60 Hz frames\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of unscaled time\n"
           "  --data DIR              the data folder\n"
           "  --prefs PATH            the settings database (:memory: keeps nothing)\n"
           "  --pref-int KEY=N        write an int setting before the boot scene loads\n"
           "  --pref-str KEY=TEXT     write a string setting before the boot scene loads\n"
           "  --trace PATH            write the trace\n"
           "  --input PATH            play a scripted input file\n"
           "  --autoplay [--stages N] the QA bot plays\n"
           "  --player expert|novice  with --autoplay: a perfect player (default) or a new one\n"
           "  --runs N                with --autoplay: each stage N times from a fresh start,\n"
           "                          with its first-try pass rate (--stages N: that many stages)\n"
           "  --seed N                seed of the random numbers\n"
           "  --screen WxH            screen size in pixels\n"
           "  --screenshot PATH       write a PNG of frame --screenshot-frame N\n"
           "  --samples N             samples per pixel (default 4; none on a software renderer)\n"
           "  --world-scale S         draw the 3D world at S (0.25 to 1) of the screen's width\n"
           "                          and height, the 2D layer at full resolution\n"
           "  --check-data            validate the data folder and exit\n"
           "  --language CODE         headless device language (default en-us)\n"
           "  --haptics-supported     headless device has haptics\n"
           "  --trace-ball            trace the ball's place ten times a second of play\n"
           "  --watch                 reload the data folder when a file in it changes\n"
           "  --stage N               start at stage number N (1 = the first) on a copy of the\n"
           "                          settings, unless --prefs names a file to play on\n";
}

bool ParseCommandLine(int argc, const char* const* argv, EngineOptions& o, std::string& error) {
    std::string botOption;  // the last option given that only the QA bot reads
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < 0)
                return error = "--frames expects a count of frames", false;
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!value(v))
                return false;
            if (!ParseDouble(v, o.seconds) || o.seconds < 0)
                return error = "--seconds expects a number of seconds", false;
        } else if (arg == "--data") {
            if (!value(o.dataDir))
                return false;
        } else if (arg == "--prefs") {
            if (!value(o.prefsPath))
                return false;
            // An empty path would fall back to the player's own file: a test run must never touch it.
            if (o.prefsPath.empty())
                return error = "--prefs expects a path (or :memory:)", false;
        } else if (arg == "--pref-int" || arg == "--pref-str") {
            if (!value(v))
                return false;
            const std::size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0)
                return error = arg + " expects KEY=VALUE", false;
            const std::string key = v.substr(0, eq);
            const std::string text = v.substr(eq + 1);
            if (arg == "--pref-int") {
                if (!ParseLong(text, n) || n < INT32_MIN || n > INT32_MAX)
                    return error = "--pref-int " + key + " expects an integer", false;
                o.prefInts.emplace_back(key, static_cast<int>(n));
            } else {
                o.prefStrings.emplace_back(key, text);
            }
        } else if (arg == "--trace") {
            if (!value(o.tracePath))
                return false;
            if (o.tracePath.empty())
                return error = "--trace expects a path", false;
        } else if (arg == "--input") {
            if (!value(o.inputPath))
                return false;
            if (o.inputPath.empty())
                return error = "--input expects a path", false;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--stages") {
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < 0 || n > INT32_MAX)
                return error = "--stages expects a count", false;
            o.stages = static_cast<int>(n);
        } else if (arg == "--player") {
            botOption = arg;
            if (!value(o.player))
                return false;
            if (o.player != "expert" && o.player != "novice")
                return error = "--player expects expert or novice", false;
        } else if (arg == "--runs") {
            botOption = arg;
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < 1 || n > 1000000)
                return error = "--runs expects a count of runs from 1 on", false;
            o.runs = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!value(v))
                return false;
            if (!ParseLong(v, n))
                return error = "--seed expects an integer", false;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--screen") {
            if (!value(v))
                return false;
            const std::size_t x = v.find('x');
            long long w = 0;
            long long h = 0;
            if (x == std::string::npos || !ParseLong(v.substr(0, x), w) || !ParseLong(v.substr(x + 1), h) ||
                w < 1 || h < 1 || w > 16384 || h > 16384)
                return error = "--screen expects WxH in pixels, like 1080x1920", false;
            o.screenWidth = static_cast<int>(w);
            o.screenHeight = static_cast<int>(h);
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotPath))
                return false;
        } else if (arg == "--screenshot-frame") {
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < 0)
                return error = "--screenshot-frame expects a frame number", false;
            o.screenshotFrame = n;
        } else if (arg == "--samples") {
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < 0 || n > kMostSamplesPerPixel)
                return error = "--samples expects a count of samples per pixel from 0 to 16", false;
            o.samples = static_cast<int>(n);
        } else if (arg == "--world-scale") {
            double scale = 0.0;
            if (!value(v))
                return false;
            if (!ParseDouble(v, scale) || scale < 0.25 || scale > 1.0)
                return error = "--world-scale expects a share of the screen from 0.25 to 1", false;
            o.worldScale = static_cast<float>(scale);
        } else if (arg == "--check-data") {
            o.checkData = true;
        } else if (arg == "--language") {
            if (!value(o.language))
                return false;
        } else if (arg == "--haptics-supported") {
            o.hapticsSupported = true;
        } else if (arg == "--trace-ball") {
            o.traceBallEvery = 6;
        } else if (arg == "--watch") {
            o.watch = true;
        } else if (arg == "--stage") {
            if (!value(v))
                return false;
            if (!ParseLong(v, n) || n < 1 || n > INT32_MAX)
                return error = "--stage expects a stage number from 1", false;
            o.stage = static_cast<int>(n);
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (!o.screenshotPath.empty() && o.screenshotFrame < 0)
        o.screenshotFrame = 0;
    if (o.traceBallEvery > 0 && o.tracePath.empty())
        return error = "--trace-ball only works with --trace", false;
    if (o.stages >= 0 && !o.autoplay)
        return error = "--stages only works with --autoplay", false;
    if (!botOption.empty() && !o.autoplay)
        return error = botOption + " only works with --autoplay", false;
    // Every run starts from nothing stored; they are played in memory, never in a settings file.
    if (o.runs > 0 && !o.prefsPath.empty() && o.prefsPath != ":memory:")
        return error = "--runs plays every run from a fresh start in memory: --prefs cannot name a file",
               false;
    return true;
}

}  // namespace Engine
