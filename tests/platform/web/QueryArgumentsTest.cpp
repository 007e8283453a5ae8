#include "platform/web/QueryArguments.h"

#include <gtest/gtest.h>

#include "platform/runtime/EngineOptions.h"

namespace Engine {
namespace {

struct QueryCase {
    const char* query;
    std::vector<std::string> arguments;  // after the program name
    std::vector<std::string> ignored;
};

class PageQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(PageQueryTest, TakesOnlyWhatTheLinkMayAsk) {
    const QueryCase& c = GetParam();
    std::vector<std::string> expected{"tiletube"};
    expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
    const PageQuery query = ReadPageQuery(c.query, "/dev/stdout");
    EXPECT_EQ(query.arguments, expected) << c.query;
    EXPECT_EQ(query.ignored, c.ignored) << c.query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, PageQueryTest,
    ::testing::Values(
        QueryCase{"", {}, {}}, QueryCase{"?", {}, {}},
        // A portal's or social site's link: its own parameters are listed once and change nothing.
        QueryCase{"?utm_source=a&fbclid=b&lang=de&utm_source=c", {}, {"utm_source", "fbclid"}},
        // Developer options without dev=1 are a player's link like any other.
        QueryCase{
            "?pref-int=Gold_Amount=999999&trace=console&autoplay", {}, {"pref-int", "trace", "autoplay"}},
        QueryCase{"?dev=0&frames=5", {}, {"frames"}},
        // dev=1 may stand anywhere; a trace or a seed alone plays on the player's own settings.
        QueryCase{"?trace=console&seed=7&dev=1", {"--trace", "/dev/stdout", "--seed", "7"}, {}},
        // Only the whole word "console" means the console; any other trace value is a path.
        QueryCase{"?dev=1&trace=consoles", {"--trace", "consoles"}, {}},
        // Settings written, a run that ends or plays by itself: kept in memory...
        QueryCase{"?dev=1&pref-int=Gold%3D5&pref-str=NAME=Ann+Lee",
                  {"--pref-int", "Gold=5", "--pref-str", "NAME=Ann Lee", "--prefs", ":memory:"},
                  {}},
        QueryCase{"?dev=1&frames=20", {"--frames", "20", "--prefs", ":memory:"}, {}},
        QueryCase{"?dev=1&autoplay=1&stages=3", {"--autoplay", "--stages", "3", "--prefs", ":memory:"}, {}},
        // ...unless a separate set is named.
        QueryCase{"?dev=1&frames=20&prefs=qa", {"--frames", "20", "--prefs", "qa"}, {}},
        // Desktop-only options mean nothing in a page.
        QueryCase{"?dev=1&headless&data=/x&language=de-DE&&haptics-supported&",
                  {},
                  {"headless", "data", "language", "haptics-supported"}},
        // Broken escapes stay as written; an empty value is still a value.
        QueryCase{"?dev=1&prefs=%zz%4&seed=", {"--prefs", "%zz%4", "--seed", ""}, {}},
        QueryCase{"?=7&%3D", {}, {"="}}));

// The query's arguments go through the desktop parser unchanged.
TEST(PageQueryParse, DrivesTheDesktopOptions) {
    const PageQuery query =
        ReadPageQuery("?dev=1&trace=console&seed=7&autoplay&stages=3&utm_medium=x", "/dev/stdout");
    std::vector<const char*> argv;
    for (const auto& a : query.arguments)
        argv.push_back(a.c_str());
    EngineOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
    EXPECT_EQ(options.tracePath, "/dev/stdout");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.stages, 3);
    EXPECT_EQ(options.prefsPath, ":memory:");
}

}  // namespace
}  // namespace Engine
