#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/DataErrors.h"

namespace {

// Script lines that are refused with the line and field named, rather than played as something else.
TEST(ScriptedInput, RefusesLinesThatWouldPlayWrong) {
    struct Case {
        const char* line;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"{\"f\": 1, \"key\": 4294967323}", "line 1.key: expected a key code"},  // 27 + 2^32 wraps to 27
        {"{\"f\": 1, \"key\": -1}", "line 1.key: expected a key code"},
        {"{\"f\": 1, \"pointer\": \"down\", \"x\": 1e300, \"y\": 5}",
         "line 1: \"x\" and \"y\" must be pixels"},
        {"{\"f\": -4, \"tap\": \"Start\"}", "line 1: expected \"f\""},
        // Found by the script fuzzer: the parser's overflow error is not a syntax error, and it
        // ended the game.
        {"1111111e1111", "line 1: holds a number beyond the range of a double"},
        {"{\"f\": 1, \"pointer\": \"down\", \"x\": 1e400, \"y\": 5}",
         "line 1: holds a number beyond the range of a double"},
    };
    const auto path =
        std::filesystem::temp_directory_path() / ("tiletube_input_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ofstream(path) << c.line << "\n";
        Engine::ScriptedInput script;
        Engine::DataErrors errors;
        EXPECT_FALSE(script.Load(path.string(), errors));
        EXPECT_NE(errors.Joined().find(c.error), std::string::npos) << errors.Joined();
    }
    std::filesystem::remove(path);
}

TEST(ScriptedInput, FolderIsNotAnInputFile) {
    Engine::ScriptedInput script;
    Engine::DataErrors errors;
    EXPECT_FALSE(script.Load(std::filesystem::temp_directory_path().string(), errors));
    EXPECT_NE(errors.Joined().find("is a folder"), std::string::npos) << errors.Joined();
}

}  // namespace
