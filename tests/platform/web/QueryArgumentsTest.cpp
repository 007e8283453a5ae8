#include "platform/web/QueryArguments.h"

#include <gtest/gtest.h>

#include "platform/runtime/EngineOptions.h"

namespace Engine {
namespace {

struct QueryCase {
    const char* query;
    std::vector<std::string> expected;  // after the program name
};

class QueryArgumentsTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryArgumentsTest, TranslatesTheQueryIntoTheCommandLine) {
    const QueryCase& c = GetParam();
    std::vector<std::string> expected{"tiletube"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(QueryToArguments(c.query, "/dev/stdout"), expected) << c.query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, QueryArgumentsTest,
    ::testing::Values(QueryCase{"", {}}, QueryCase{"?", {}},
                      QueryCase{"?trace=console&seed=7&autoplay&stages=3",
                                {"--trace", "/dev/stdout", "--seed", "7", "--autoplay", "--stages", "3"}},
                      // Only the whole word "console" means the console; any other trace value is a path.
                      QueryCase{"?trace=consoles", {"--trace", "consoles"}},
                      QueryCase{"?pref-int=Gold%3D5&pref-str=NAME=Ann+Lee",
                                {"--pref-int", "Gold=5", "--pref-str", "NAME=Ann Lee"}},
                      QueryCase{"?language=de-DE&&haptics-supported&",
                                {"--language", "de-DE", "--haptics-supported"}},
                      // Broken escapes stay as written; an empty value is still a value.
                      QueryCase{"?prefs=%zz%4&seed=", {"--prefs", "%zz%4", "--seed", ""}},
                      QueryCase{"?=7&%3D", {"--="}}));

// The translated query goes through the desktop parser unchanged.
TEST(QueryArgumentsParse, DrivesTheDesktopOptions) {
    const std::vector<std::string> args =
        QueryToArguments("?trace=console&seed=7&autoplay&stages=3", "/dev/stdout");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    EngineOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
    EXPECT_EQ(options.tracePath, "/dev/stdout");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.stages, 3);
}

}  // namespace
}  // namespace Engine
