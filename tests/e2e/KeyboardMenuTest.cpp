// Menus without a pointer: Tab brings a focus ring onto the screen's main button, Enter presses it.
#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

namespace {

// The rectangle of the object at path in a snapshot, as [x, y, w, h]; empty when it is not seen.
nlohmann::json RectOf(const nlohmann::json& snapshot, const std::string& path) {
    // The first object at the path wins, so a path shared by several objects yields just the one
    // listed first.
    for (const auto& object : snapshot["objects"])
        if (object.value("path", "") == path)
            return object["rect"];
    // Empty braces build a null json value here, not an empty array, which is why the tests ask
    // is_null() to learn whether the ring is on screen.
    return {};
}

// Edges that coincide count as surrounding. An outer [10, 10, 100, 50] spans 10 to 110 across, so
// it holds an inner that spans 20 to 110 but not one that reaches 111. Both arguments must hold
// four numbers, since indexing a null value throws; the tests therefore assert that the ring is
// there first.
bool Surrounds(const nlohmann::json& outer, const nlohmann::json& inner) {
    return outer[0].get<float>() <= inner[0].get<float>() && outer[1].get<float>() <= inner[1].get<float>() &&
           outer[0].get<float>() + outer[2].get<float>() >= inner[0].get<float>() + inner[2].get<float>() &&
           outer[1].get<float>() + outer[3].get<float>() >= inner[1].get<float>() + inner[3].get<float>();
}

TEST(KeyboardMenu, TabAndShiftTabMoveTheFocusRingAndEnterPressesPlay) {
    E2E::TempDir dir;
    // Key 304 goes down on frame 48 and up on 51, so the Tab on 50 falls inside the hold and
    // counts as Shift+Tab. It is up again before Enter on 60. Each key that moves the ring has a
    // snapshot two frames later.
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 30, \"snapshot\": \"before\"}\n"
                                        "{\"f\": 40, \"key\": 9}\n"
                                        "{\"f\": 42, \"snapshot\": \"play\"}\n"
                                        "{\"f\": 44, \"key\": 9}\n"
                                        "{\"f\": 46, \"snapshot\": \"next\"}\n"
                                        "{\"f\": 48, \"key\": 304, \"hold\": \"down\"}\n"
                                        "{\"f\": 50, \"key\": 9}\n"
                                        "{\"f\": 51, \"key\": 304, \"hold\": \"up\"}\n"
                                        "{\"f\": 52, \"snapshot\": \"back\"}\n"
                                        "{\"f\": 60, \"key\": 13}\n");
    const auto run = E2E::RunGame(dir, {"--frames", "90", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto snapshots = run.Events("snapshot");
    // The snapshots are read by index below, in input order: before, play, next, back.
    ASSERT_EQ(snapshots.size(), 4u);
    const std::string ring = "FocusLayer/FocusRing";
    const std::string play = "UI/MainMenuWindow/StartArea/StartGameButton";
    EXPECT_TRUE(RectOf(snapshots[0], ring).is_null()) << "the ring shows before any key";
    // The first Tab lands on the screen's main action.
    const auto playRect = RectOf(snapshots[1], play);
    const auto first = RectOf(snapshots[1], ring);
    ASSERT_FALSE(first.is_null()) << "no focus ring after Tab";
    EXPECT_TRUE(Surrounds(first, playRect)) << first << " does not surround Play " << playRect;
    // Tab moves on to another button, Shift+Tab comes back.
    const auto moved = RectOf(snapshots[2], ring);
    ASSERT_FALSE(moved.is_null());
    // This proves only that the ring left Play, not which button it reached.
    EXPECT_FALSE(Surrounds(moved, playRect)) << moved;
    const auto back = RectOf(snapshots[3], ring);
    ASSERT_FALSE(back.is_null());
    EXPECT_TRUE(Surrounds(back, RectOf(snapshots[3], play))) << back;
    // Enter presses the focused button: the stage starts on that frame.
    const auto started = run.Events("stageStarted");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["f"].get<int>(), 60);
}

TEST(KeyboardMenu, ATapHidesTheRingAndSpaceThenPressesNothing) {
    E2E::TempDir dir;
    // Tab on 40 brings the ring up first, so that the press on 44 and 45 has something to hide.
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 40, \"key\": 9}\n"
                                        "{\"f\": 44, \"pointer\": \"down\", \"x\": 540, \"y\": 1250}\n"
                                        "{\"f\": 45, \"pointer\": \"up\", \"x\": 540, \"y\": 1250}\n"
                                        "{\"f\": 47, \"snapshot\": \"tapped\"}\n"
                                        "{\"f\": 50, \"key\": 32}\n");
    const auto run = E2E::RunGame(dir, {"--frames", "70", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto snapshots = run.Events("snapshot");
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_TRUE(RectOf(snapshots[0], "FocusLayer/FocusRing").is_null());
    // No start in the whole run means that neither the tap nor Space on frame 50 pressed Play; the
    // run goes on to frame 70 to leave time for a late start.
    EXPECT_EQ(run.IndexOf("stageStarted"), -1);
}

}  // namespace
