/*
 * Turns the command line into EngineOptions, or into one error message. ParseCommandLine walks the
 * arguments with ArgReader and offers each option to the group readers in turn until one knows it.
 * A reader answers NotMine without having moved the ArgReader, so the next one sees the same
 * option. CheckCombinations runs once after the last argument, which is why options that depend on
 * each other can be given in any order. The first refusal ends the reading.
 */
#include "platform/runtime/EngineOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// The whole text must be a decimal integer: "12x" stops before the end, and an empty text or one
// too large for long long gives an error code. "-5" is read, while "+5" and leading spaces are
// refused by from_chars.
bool ParseLong(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// std::stod throws when there is no number or it is out of range, and both end as false. Otherwise
// it stops at the first character it cannot use, so "5s" has used 1 of 2 and is refused, but out
// already holds 5 by then. Callers must not use out after false.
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

// The command line as it is read: the option at hand and, for one that takes it, its value.
class ArgReader final {
public:
    // Keeps references to the arguments and the error text, so both must outlive the reader.
    ArgReader(int argc, const char* const* argv, std::string& error)
        : _argc(argc), _argv(argv), _error(error) {}
    // Moves to the next option; false after the last.
    bool Next() {
        // _i starts at 0 and is raised first, so argv[0], the program's name, is not read as an
        // option.
        if (++_i >= _argc)
            return false;
        _arg = _argv[_i];
        return true;
    }
    const std::string& arg() const { return _arg; }
    // The option's value (the next argument); false, with the error said, when there is none.
    bool Value(std::string& out) {
        // The next argument is taken as the value whatever it looks like, which lets "--seed -5"
        // pass its minus sign through.
        if (_i + 1 >= _argc) {
            _error = _arg + " needs a value";
            return false;
        }
        // Steps over the value, so that Next does not take it for an option.
        out = _argv[++_i];
        return true;
    }
    std::string& error() { return _error; }

private:
    int _argc;
    const char* const* _argv;
    std::string& _error;
    int _i = 0;
    std::string _arg;
};

// What one group of options made of the option at hand: not one of its, read, or refused (with
// the error said).
enum class Read { NotMine, Done, Refused };

// Returns Refused so that a reader can set the message and leave in one statement.
Read Refuse(ArgReader& a, const std::string& message) {
    a.error() = message;
    return Read::Refused;
}

// How the run goes: headless, how long, which data, the data check, reloading, language, haptics.
Read ReadRunOption(ArgReader& a, EngineOptions& o) {
    // The reference stays good for the whole function: Value moves the index but leaves _arg
    // alone, so messages can still name the option after its value is read.
    const std::string& arg = a.arg();
    std::string v;
    long long n = 0;
    if (arg == "--headless") {
        o.headless = true;
    } else if (arg == "--frames") {
        if (!a.Value(v))
            return Read::Refused;
        // Zero is accepted here; only negative counts and text that is no integer are refused.
        if (!ParseLong(v, n) || n < 0)
            return Refuse(a, "--frames expects a count of frames");
        o.frames = n;
    } else if (arg == "--seconds") {
        if (!a.Value(v))
            return Read::Refused;
        // Parsed straight into the options, so a refused value may already be stored there; the
        // caller gets false and must drop the options.
        if (!ParseDouble(v, o.seconds) || o.seconds < 0)
            return Refuse(a, "--seconds expects a number of seconds");
    } else if (arg == "--data") {
        if (!a.Value(o.dataDir))
            return Read::Refused;
    } else if (arg == "--check-data") {
        o.checkData = true;
    } else if (arg == "--watch") {
        o.watch = true;
    } else if (arg == "--language") {
        if (!a.Value(o.language))
            return Read::Refused;
    } else if (arg == "--haptics-supported") {
        o.hapticsSupported = true;
    } else {
        return Read::NotMine;
    }
    return Read::Done;
}

// The settings the run plays on: the store, values written before the boot scene, the stage jump.
Read ReadSettingsOption(ArgReader& a, EngineOptions& o) {
    const std::string& arg = a.arg();
    std::string v;
    long long n = 0;
    if (arg == "--prefs") {
        if (!a.Value(o.prefsPath))
            return Read::Refused;
        // An empty path would fall back to the player's own file: a test run must never touch it.
        if (o.prefsPath.empty())
            return Refuse(a, "--prefs expects a path (or :memory:)");
    } else if (arg == "--pref-int" || arg == "--pref-str") {
        if (!a.Value(v))
            return Read::Refused;
        // Split at the first '=', so a text may hold more of them: "name=a=b" gives the key "name"
        // and the text "a=b". An empty key is refused. An empty text is fine for a string, but
        // ParseLong refuses it for an integer.
        const std::size_t eq = v.find('=');
        if (eq == std::string::npos || eq == 0)
            return Refuse(a, arg + " expects KEY=VALUE");
        const std::string key = v.substr(0, eq);
        const std::string text = v.substr(eq + 1);
        if (arg == "--pref-int") {
            // The range is tested on the long long, before the cast to int could change the value.
            if (!ParseLong(text, n) || n < INT32_MIN || n > INT32_MAX)
                return Refuse(a, "--pref-int " + key + " expects an integer");
            // Appended and not replaced: giving the same key twice leaves both entries, in the
            // order of the command line.
            o.prefInts.emplace_back(key, static_cast<int>(n));
        } else {
            o.prefStrings.emplace_back(key, text);
        }
    } else if (arg == "--stage") {
        if (!a.Value(v))
            return Read::Refused;
        if (!ParseLong(v, n) || n < 1 || n > INT32_MAX)
            return Refuse(a, "--stage expects a stage number from 1");
        o.stage = static_cast<int>(n);
    } else {
        return Read::NotMine;
    }
    return Read::Done;
}

// What goes in and out as files: the trace, the scripted input.
Read ReadTraceOption(ArgReader& a, EngineOptions& o) {
    const std::string& arg = a.arg();
    if (arg == "--trace") {
        if (!a.Value(o.tracePath))
            return Read::Refused;
        // An empty path has to be refused here because CheckCombinations takes an empty tracePath
        // to mean that --trace was not given.
        if (o.tracePath.empty())
            return Refuse(a, "--trace expects a path");
    } else if (arg == "--trace-ball") {
        // At the 60 frames a second of a headless run, every sixth frame makes the ten times a
        // second the usage text promises. A value above zero also tells CheckCombinations that the
        // option was given.
        o.traceBallEvery = 6;
    } else if (arg == "--input") {
        if (!a.Value(o.inputPath))
            return Read::Refused;
        if (o.inputPath.empty())
            return Refuse(a, "--input expects a path");
    } else {
        return Read::NotMine;
    }
    return Read::Done;
}

// The QA bot and the random numbers. botOption is the last option given that only the bot reads.
Read ReadBotOption(ArgReader& a, EngineOptions& o, std::string& botOption) {
    const std::string& arg = a.arg();
    std::string v;
    long long n = 0;
    if (arg == "--autoplay") {
        o.autoplay = true;
    } else if (arg == "--stages") {
        if (!a.Value(v))
            return Read::Refused;
        // Zero counts as given: CheckCombinations asks for --autoplay from 0 up, and a negative
        // count stands for no --stages at all.
        if (!ParseLong(v, n) || n < 0 || n > INT32_MAX)
            return Refuse(a, "--stages expects a count");
        o.stages = static_cast<int>(n);
    } else if (arg == "--player") {
        // Noted by name because the stored value alone would not tell CheckCombinations that the
        // option was on the command line. If --player and --runs are both given, the later one is
        // named in the error.
        botOption = arg;
        if (!a.Value(o.player))
            return Read::Refused;
        if (o.player != "expert" && o.player != "novice")
            return Refuse(a, "--player expects expert or novice");
    } else if (arg == "--runs") {
        botOption = arg;
        if (!a.Value(v))
            return Read::Refused;
        if (!ParseLong(v, n) || n < 1 || n > 1000000)
            return Refuse(a, "--runs expects a count of runs from 1 on");
        o.runs = static_cast<int>(n);
    } else if (arg == "--seed") {
        // Not noted in botOption, so a seed is accepted without --autoplay too.
        if (!a.Value(v))
            return Read::Refused;
        if (!ParseLong(v, n))
            return Refuse(a, "--seed expects an integer");
        // A negative seed wraps round to a large unsigned one: -1 becomes 18446744073709551615.
        // Seeds above the range of long long were refused by ParseLong.
        o.seed = static_cast<std::uint64_t>(n);
    } else {
        return Read::NotMine;
    }
    return Read::Done;
}

// The screen: its size, screenshots, samples per pixel, the world's share of the resolution.
Read ReadScreenOption(ArgReader& a, EngineOptions& o) {
    const std::string& arg = a.arg();
    std::string v;
    long long n = 0;
    if (arg == "--screen") {
        if (!a.Value(v))
            return Read::Refused;
        // "1080x1920" splits at index 4 into "1080" and "1920". Further letters end up in the
        // second half, where ParseLong refuses them, so "10x20x30" fails, as does "1080x" with its
        // empty height.
        const std::size_t x = v.find('x');
        long long w = 0;
        long long h = 0;
        // The test for a missing 'x' must stay first: the halves are cut with that position. Both
        // sizes are kept as long long until they are known to lie from 1 to 16384.
        if (x == std::string::npos || !ParseLong(v.substr(0, x), w) || !ParseLong(v.substr(x + 1), h) ||
            w < 1 || h < 1 || w > 16384 || h > 16384)
            return Refuse(a, "--screen expects WxH in pixels, like 1080x1920");
        o.screenWidth = static_cast<int>(w);
        o.screenHeight = static_cast<int>(h);
    } else if (arg == "--screenshot") {
        if (!a.Value(o.screenshotPath))
            return Read::Refused;
    } else if (arg == "--screenshot-frame") {
        if (!a.Value(v))
            return Read::Refused;
        if (!ParseLong(v, n) || n < 0)
            return Refuse(a, "--screenshot-frame expects a frame number");
        o.screenshotFrame = n;
    } else if (arg == "--samples") {
        if (!a.Value(v))
            return Read::Refused;
        if (!ParseLong(v, n) || n < 0 || n > kMostSamplesPerPixel)
            return Refuse(a, "--samples expects a count of samples per pixel from 0 to 16");
        o.samples = static_cast<int>(n);
    } else if (arg == "--world-scale") {
        double scale = 0.0;
        if (!a.Value(v))
            return Read::Refused;
        // The two comparisons would both be false for nan and let it through; ParseDouble has
        // refused it already.
        if (!ParseDouble(v, scale) || scale < 0.25 || scale > 1.0)
            return Refuse(a, "--world-scale expects a share of the screen from 0.25 to 1");
        o.worldScale = static_cast<float>(scale);
    } else {
        return Read::NotMine;
    }
    return Read::Done;
}

// Options that only work with others, and the defaults one option gives another.
bool CheckCombinations(EngineOptions& o, const std::string& botOption, std::string& error) {
    // A negative frame means none was chosen, so --screenshot alone takes frame 0. A frame given
    // by --screenshot-frame is kept, whichever of the two came first.
    if (!o.screenshotPath.empty() && o.screenshotFrame < 0)
        o.screenshotFrame = 0;
    // The comma operator sets the message and then yields false as the return value.
    if (o.traceBallEvery > 0 && o.tracePath.empty())
        return error = "--trace-ball only works with --trace", false;
    // --stages is recognised by its value, so it needs no entry in botOption.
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

}  // namespace

const char* UsageText() {
    // Written by hand apart from the readers above: an option added, renamed or given another
    // range there has to be changed here as well.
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

// On false, o may hold the options read before the refused one, so it is fit for use only after
// true. The error text is written only on a refusal. An option given twice takes its last value,
// except for the --pref-int and --pref-str entries, which add up.
bool ParseCommandLine(int argc, const char* const* argv, EngineOptions& o, std::string& error) {
    ArgReader args(argc, argv, error);
    std::string botOption;
    while (args.Next()) {
        // The order of the readers does not matter for the result, since no option name is known
        // to two of them.
        Read read = ReadRunOption(args, o);
        if (read == Read::NotMine)
            read = ReadSettingsOption(args, o);
        if (read == Read::NotMine)
            read = ReadTraceOption(args, o);
        if (read == Read::NotMine)
            read = ReadBotOption(args, o, botOption);
        if (read == Read::NotMine)
            read = ReadScreenOption(args, o);
        // Reached with NotMine only when all five readers have passed, so the option is unknown;
        // the check below then ends the loop as for any other refusal.
        if (read == Read::NotMine)
            read = Refuse(args, "unknown option " + args.arg());
        if (read == Read::Refused)
            return false;
    }
    return CheckCombinations(o, botOption, error);
}

}  // namespace Engine
