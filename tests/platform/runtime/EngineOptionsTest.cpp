/*
 * Drives the engine's command line parser with small argument lists and checks both outcomes: the
 * options it fills in and the error text it gives back. Refusals go through a helper that adds a
 * program name and throws the parsed options away, while accepted lines come from one shared table
 * whose rows carry their own check. That table is read twice, once to parse each row and once to
 * see that the options named in the usage text appear in it. The remaining tables pin the exact
 * wording of error messages, so a changed message or limit in the parser has to be changed here as
 * well.
 */
#include "platform/runtime/EngineOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Takes the arguments by value, so putting the program name in front leaves the caller's table
// alone. The name fills argv[0], which the parser does not read as an option: "tiletube" draws no
// complaint, while a bare "headless" is refused as unknown. Without it the first real argument
// would sit in that slot. The parsed options are local and lost on return, so a test that must
// read them back calls the parser itself.
bool Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "tiletube");
    Engine::EngineOptions options;
    return Engine::ParseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

// Values that would make a run never end, touch the player's own file or play nothing are refused
// with a message naming the option.
TEST(EngineOptions, RefusesValuesThatWouldMisleadARun) {
    // Each row needs at least two entries, because the loop reads args[1] for its trace. The last
    // row is two options rather than an option and its value: --trace-ball is refused there
    // because no --trace comes with it. 1e999 is too large for a double, and 2147483648 is one
    // more than a 32-bit int holds.
    const std::vector<std::vector<const char*>> cases = {
        {"--seconds", "nan"}, {"--seconds", "inf"},      {"--seconds", "1e999"},
        {"--seconds", "-1"},  {"--prefs", ""},           {"--trace", ""},
        {"--input", ""},      {"--frames", "-3"},        {"--stages", "5"},  // without --autoplay
        {"--stage", "0"},     {"--stage", "2147483648"}, {"--trace-ball", "--headless"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(std::string(args[0]) + " " + args[1]);
        std::string error;
        EXPECT_FALSE(Parse(args, error));
        // A substring search, so the wording is free here but the option must be named. It is a
        // loose check: a message about --stages would also satisfy the --stage rows.
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
    // The counterpart to the refusals: the same two options with usable values pass, so the rows
    // above fail for their values and not for the options themselves.
    std::string error;
    EXPECT_TRUE(Parse({"--seconds", "2.5", "--prefs", ":memory:"}, error)) << error;
}

}  // namespace

namespace {

using Engine::EngineOptions;

// The check is a plain function pointer, so the lambdas in the table cannot capture anything and
// must judge by the options alone. The arguments are bare pointers, which is fine for string
// literals because those live as long as the program.
struct GoodCase {
    std::vector<const char*> args;
    // True when the parsed options hold what the arguments asked for.
    bool (*holds)(const EngineOptions&);
};

// One accepted use of every option the usage text lists, read back from the parsed options.
const std::vector<GoodCase>& GoodCases() {
    // Built on the first call and kept, so the reference handed out stays valid for both tests
    // that walk it. The first row has no arguments and pins the defaults: not headless, frames at
    // -1 and seconds below zero. Zero is therefore a real request for --frames and --seconds,
    // distinct from not giving the option.
    static const std::vector<GoodCase> cases = {
        {{}, [](const EngineOptions& o) { return !o.headless && o.frames == -1 && o.seconds < 0; }},
        {{"--headless"}, [](const EngineOptions& o) { return o.headless; }},
        {{"--frames", "0"}, [](const EngineOptions& o) { return o.frames == 0; }},
        {{"--frames", "5000000000"}, [](const EngineOptions& o) { return o.frames == 5000000000LL; }},
        {{"--seconds", "2.5"}, [](const EngineOptions& o) { return o.seconds == 2.5; }},
        {{"--seconds", "0"}, [](const EngineOptions& o) { return o.seconds == 0.0; }},
        {{"--data", "/tmp/d"}, [](const EngineOptions& o) { return o.dataDir == "/tmp/d"; }},
        {{"--prefs", ":memory:"}, [](const EngineOptions& o) { return o.prefsPath == ":memory:"; }},
        {{"--pref-int", "Gold_Amount=-7"},
         [](const EngineOptions& o) {
             // The size is tested first, so a parse that stored nothing fails the check instead of
             // indexing an empty vector.
             return o.prefInts.size() == 1 && o.prefInts[0].first == "Gold_Amount" &&
                    o.prefInts[0].second == -7;
         }},
        {{"--pref-int", "A=1", "--pref-int", "B=2147483647"},
         [](const EngineOptions& o) { return o.prefInts.size() == 2 && o.prefInts[1].second == 2147483647; }},
        // Only the first '=' splits: the value may hold more of them, or be empty.
        {{"--pref-str", "LANG=a=b"},
         [](const EngineOptions& o) {
             return o.prefStrings.size() == 1 && o.prefStrings[0].second == "a=b";
         }},
        {{"--pref-str", "LANG="},
         [](const EngineOptions& o) { return o.prefStrings.size() == 1 && o.prefStrings[0].second.empty(); }},
        {{"--trace", "/tmp/t.jsonl"}, [](const EngineOptions& o) { return o.tracePath == "/tmp/t.jsonl"; }},
        {{"--input", "/tmp/i.jsonl"}, [](const EngineOptions& o) { return o.inputPath == "/tmp/i.jsonl"; }},
        {{"--autoplay"}, [](const EngineOptions& o) { return o.autoplay && o.stages == -1; }},
        {{"--autoplay", "--stages", "12"},
         [](const EngineOptions& o) { return o.autoplay && o.stages == 12; }},
        // --stages may come first: the pairing is checked once every argument is read.
        {{"--stages", "0", "--autoplay"}, [](const EngineOptions& o) { return o.autoplay && o.stages == 0; }},
        {{"--autoplay"}, [](const EngineOptions& o) { return o.player == "expert" && o.runs == 0; }},
        {{"--runs", "200", "--player", "novice", "--autoplay", "--prefs", ":memory:"},
         [](const EngineOptions& o) { return o.player == "novice" && o.runs == 200; }},
        {{"--seed", "7"}, [](const EngineOptions& o) { return o.seed == 7u; }},
        {{"--seed", "-1"}, [](const EngineOptions& o) { return o.seed == UINT64_MAX; }},
        {{"--screen", "1080x1920"},
         [](const EngineOptions& o) { return o.screenWidth == 1080 && o.screenHeight == 1920; }},
        {{"--screen", "1x16384"},
         [](const EngineOptions& o) { return o.screenWidth == 1 && o.screenHeight == 16384; }},
        // A screenshot without a frame is of the first frame.
        {{"--screenshot", "/tmp/s.png"},
         [](const EngineOptions& o) { return o.screenshotPath == "/tmp/s.png" && o.screenshotFrame == 0; }},
        {{"--screenshot", "/tmp/s.png", "--screenshot-frame", "30"},
         [](const EngineOptions& o) { return o.screenshotFrame == 30; }},
        // Without the option the backend chooses by driver; 0 asks for none even on a GPU.
        {{"--headless"}, [](const EngineOptions& o) { return o.samples == -1; }},
        {{"--samples", "0"}, [](const EngineOptions& o) { return o.samples == 0; }},
        {{"--samples", "16"}, [](const EngineOptions& o) { return o.samples == 16; }},
        {{"--headless"}, [](const EngineOptions& o) { return o.worldScale < 0.0f; }},
        {{"--world-scale", "0.25"}, [](const EngineOptions& o) { return o.worldScale == 0.25f; }},
        {{"--world-scale", "1"}, [](const EngineOptions& o) { return o.worldScale == 1.0f; }},
        {{"--check-data"}, [](const EngineOptions& o) { return o.checkData; }},
        {{"--language", "de"}, [](const EngineOptions& o) { return o.language == "de"; }},
        {{"--haptics-supported"}, [](const EngineOptions& o) { return o.hapticsSupported; }},
        {{"--watch"}, [](const EngineOptions& o) { return o.watch; }},
        {{"--trace", "/tmp/t.jsonl", "--trace-ball"},
         [](const EngineOptions& o) { return o.traceBallEvery == 6; }},
        {{"--headless"}, [](const EngineOptions& o) { return !o.watch && o.stage == 0; }},
        {{"--stage", "1"}, [](const EngineOptions& o) { return o.stage == 1; }},
        {{"--stage", "2147483647"}, [](const EngineOptions& o) { return o.stage == 2147483647; }},
        // The last of a repeated option wins.
        {{"--frames", "3", "--frames", "9"}, [](const EngineOptions& o) { return o.frames == 9; }},
    };
    return cases;
}

// Calls the parser directly instead of through the helper above, since each row's check needs the
// filled options. Options are made anew for each row, so nothing carries over from one to the
// next.
TEST(EngineOptions, AcceptsEveryOptionWithAGoodValue) {
    for (const GoodCase& c : GoodCases()) {
        std::string joined;
        for (const char* a : c.args)
            joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        // The table is const and shared, so the program name goes into a copy. Only the pointers
        // are copied, not the text.
        std::vector<const char*> argv = c.args;
        argv.insert(argv.begin(), "tiletube");
        EngineOptions options;
        std::string error;
        // An assertion rather than an expectation: the row's check would mean little on options
        // from a failed parse. It leaves the whole test, so rows after the first refused one are
        // not tried.
        ASSERT_TRUE(Engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error))
            << error;
        EXPECT_TRUE(c.holds(options));
    }
}

// Every option the usage text offers has a case above, so an option added to the help without a test
// of its parsing fails here.
TEST(EngineOptions, EveryOptionOfTheUsageTextHasAGoodCase) {
    std::set<std::string> tested;
    // The search from position 0 is a prefix test, so "--frames" is kept while values such as "0"
    // or "-1" are not. A value that itself began with two dashes would be counted as a tested
    // option.
    for (const GoodCase& c : GoodCases())
        for (const char* a : c.args)
            if (std::string(a).rfind("--", 0) == 0)
                tested.insert(a);
    // Held in a named variable because the regex iterators point into this string and into the
    // pattern below; both must outlive the loop.
    const std::string usage = Engine::UsageText();
    // A match ends at the first character that is neither a lowercase letter nor a hyphen, so
    // "--pref-int KEY=VALUE" gives "--pref-int". An option with a digit or capital in its name
    // would be cut short and looked up under the wrong name.
    const std::regex option("--[a-z][a-z-]*");
    int listed = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator();
         ++it) {
        ++listed;
        EXPECT_TRUE(tested.count(it->str())) << it->str() << " is in the usage text but has no case";
    }
    // Guards against an empty pass: if the text were empty or the pattern matched nothing, the
    // loop would check nothing and still succeed. The count is of mentions, so an option named
    // twice counts twice.
    EXPECT_GT(listed, 0) << usage;
}

// Bad values are refused with a message that names the option and what it expects.
TEST(EngineOptions, RefusesBadValuesWithTheMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Rows for options that depend on --autoplay include it when the value is what should be
    // refused, so the pairing message cannot take its place. Several rows sit just past a limit
    // whose inside is accepted in the good cases: 16385 against 16384 for --screen, 17 against 16
    // for --samples. For --pref-int the message depends on how far the split got: "Gold" has no
    // '=' and gets the KEY=VALUE text, while "Gold=" has a key, so the message names it.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-h2"}, "unknown option -h2"},
        {{"headless"}, "unknown option headless"},
        {{"--frames", "many"}, "--frames expects a count of frames"},
        {{"--frames", "12x"}, "--frames expects a count of frames"},
        {{"--frames", ""}, "--frames expects a count of frames"},
        {{"--frames", "99999999999999999999"}, "--frames expects a count of frames"},
        {{"--seconds", "soon"}, "--seconds expects a number of seconds"},
        {{"--seconds", "2s"}, "--seconds expects a number of seconds"},
        {{"--prefs", ""}, "--prefs expects a path (or :memory:)"},
        {{"--pref-int", "Gold"}, "--pref-int expects KEY=VALUE"},
        {{"--pref-int", "=5"}, "--pref-int expects KEY=VALUE"},
        {{"--pref-int", "Gold=abc"}, "--pref-int Gold expects an integer"},
        {{"--pref-int", "Gold="}, "--pref-int Gold expects an integer"},
        {{"--pref-int", "Gold=2147483648"}, "--pref-int Gold expects an integer"},
        {{"--pref-int", "Gold=-2147483649"}, "--pref-int Gold expects an integer"},
        {{"--pref-str", "LANG"}, "--pref-str expects KEY=VALUE"},
        {{"--pref-str", "=de"}, "--pref-str expects KEY=VALUE"},
        {{"--trace", ""}, "--trace expects a path"},
        {{"--input", ""}, "--input expects a path"},
        {{"--autoplay", "--stages", "-1"}, "--stages expects a count"},
        {{"--autoplay", "--stages", "2147483648"}, "--stages expects a count"},
        {{"--autoplay", "--stages", "two"}, "--stages expects a count"},
        {{"--stages", "3"}, "--stages only works with --autoplay"},
        {{"--autoplay", "--player", "beginner"}, "--player expects expert or novice"},
        {{"--autoplay", "--runs", "0"}, "--runs expects a count of runs from 1 on"},
        {{"--player", "novice"}, "--player only works with --autoplay"},
        {{"--runs", "5"}, "--runs only works with --autoplay"},
        // Runs start from nothing stored and must never wipe a settings file.
        {{"--autoplay", "--runs", "5", "--prefs", "/tmp/x.db"},
         "--runs plays every run from a fresh start in memory: --prefs cannot name a file"},
        {{"--seed", "seven"}, "--seed expects an integer"},
        {{"--seed", "1.5"}, "--seed expects an integer"},
        {{"--screen", "1080"}, "--screen expects WxH in pixels, like 1080x1920"},
        {{"--screen", "0x1920"}, "--screen expects WxH in pixels, like 1080x1920"},
        {{"--screen", "1080x0"}, "--screen expects WxH in pixels, like 1080x1920"},
        {{"--screen", "16385x100"}, "--screen expects WxH in pixels, like 1080x1920"},
        {{"--screen", "-5x100"}, "--screen expects WxH in pixels, like 1080x1920"},
        {{"--screen", "1080X1920"}, "--screen expects WxH in pixels, like 1080x1920"},
        {{"--screenshot-frame", "-1"}, "--screenshot-frame expects a frame number"},
        {{"--samples", "-1"}, "--samples expects a count of samples per pixel from 0 to 16"},
        {{"--samples", "17"}, "--samples expects a count of samples per pixel from 0 to 16"},
        {{"--samples", "4x"}, "--samples expects a count of samples per pixel from 0 to 16"},
        {{"--world-scale", "0.2"}, "--world-scale expects a share of the screen from 0.25 to 1"},
        {{"--world-scale", "1.5"}, "--world-scale expects a share of the screen from 0.25 to 1"},
        {{"--world-scale", "nan"}, "--world-scale expects a share of the screen from 0.25 to 1"},
        {{"--screenshot-frame", "last"}, "--screenshot-frame expects a frame number"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const char* a : c.args)
            joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        std::string error;
        EXPECT_FALSE(Parse(c.args, error));
        // Compares the whole text, unlike the substring search in the first test, so any rewording
        // shows up here.
        EXPECT_EQ(error, c.error);
    }
}

// An option that takes a value, given last without one, says so instead of reading past the end.
TEST(EngineOptions, AnOptionWithoutItsValueSaysItNeedsOne) {
    // This list is kept by hand: a new option that takes a value is not covered until it is added
    // here.
    for (const char* option :
         {"--frames", "--seconds", "--data", "--prefs", "--pref-int", "--pref-str", "--trace", "--input",
          "--stages", "--seed", "--screen", "--screenshot", "--screenshot-frame", "--samples",
          "--world-scale", "--language", "--player", "--runs"}) {
        SCOPED_TRACE(option);
        std::string error;
        // The option is the last of three arguments, after the program name and a valid flag, so
        // nothing follows it to read. For --stages, --player and --runs this also shows that the
        // absent value is reported ahead of the absent --autoplay.
        EXPECT_FALSE(Parse({"--headless", option}, error));
        EXPECT_EQ(error, std::string(option) + " needs a value");
    }
}

}  // namespace
