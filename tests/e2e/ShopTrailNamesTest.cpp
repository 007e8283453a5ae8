// The shop names each trail on its widget, in the player's language, inside the widget's name plate.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TraceRun.h"

namespace {

// Each language gets a game process and scratch folder of its own, so no run reads another's
// script or trace. A failed ASSERT leaves the whole test, so the languages after it are not tried.
TEST(ShopTrailNames, EveryWidgetShowsItsTrailsNameInTheLanguageAndItFits) {
    struct Case {
        const char* language;
        const char* firstName;  // the first trail's, Classic
    };
    for (const Case& c : {Case{"en-us", "Classic"}, Case{"de-de", "Klassisch"}, Case{"ru-ru", "Классика"}}) {
        SCOPED_TRACE(c.language);
        E2E::TempDir dir;
        // The shop is tapped open on frame 30 and captured on frame 90, which the 92 frames asked
        // for below still cover.
        const std::string input = dir.Write(
            "input.jsonl", "{\"f\": 30, \"tap\": \"ShopOpenButton\"}\n{\"f\": 90, \"snapshot\": \"shop\"}\n");
        const auto run = E2E::RunGame(dir, {"--frames", "92", "--input", input, "--language", c.language});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto snapshots = run.Events("snapshot");
        ASSERT_EQ(snapshots.size(), 1u);
        std::vector<std::string> names;
        for (const auto& label : snapshots[0]["labels"]) {
            const std::string path = label.value("path", "");
            if (path.find("/UnlockableWidget/Name/Label") == std::string::npos)
                continue;
            const std::string text = label["text"];
            names.push_back(text);
            EXPECT_FALSE(text.empty());
            // Searching back from position 0 can match only at the start, so "TRAIL_X" gives 0 and
            // fails.
            EXPECT_EQ(text.rfind("TRAIL_", 0), std::string::npos) << "untranslated: " << text;
            EXPECT_TRUE(label["fits"].get<bool>()) << text;
        }
        // Must stop on a wrong count, as front() below needs a non-empty list.
        ASSERT_EQ(names.size(), 9u);
        EXPECT_EQ(names.front(), c.firstName);
        // The set drops repeats: nine names with two alike leave 8.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << "two trails share a name";
    }
}

}  // namespace
