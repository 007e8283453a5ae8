#include "platform/runtime/EngineOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "tiletube");
    Engine::EngineOptions options;
    return Engine::ParseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

// Values that would make a run never end, touch the player's own file or play nothing are refused
// with a message naming the option.
TEST(EngineOptions, RefusesValuesThatWouldMisleadARun) {
    const std::vector<std::vector<const char*>> cases = {
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "1e999"},
        {"--seconds", "-1"},  {"--prefs", ""},      {"--trace", ""},
        {"--input", ""},      {"--frames", "-3"},   {"--stages", "5"},  // without --autoplay
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(std::string(args[0]) + " " + args[1]);
        std::string error;
        EXPECT_FALSE(Parse(args, error));
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(Parse({"--seconds", "2.5", "--prefs", ":memory:"}, error)) << error;
}

}  // namespace
