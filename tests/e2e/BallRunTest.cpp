#include <gtest/gtest.h>

#include <string>

#include "TraceRun.h"

using E2E::RunGame;
using E2E::TempDir;

// The shipped tube, ball and camera compose with the rest of the game, and a finger on the screen
// before the stage starts raises no error (no missing camera state, no broken template reference).
TEST(BallRun, ShippedDataComposesAndSteeringInTheMenuLogsNoProblem) {
    TempDir dir;
    const std::string input = dir.Write("input.jsonl",
                                        "{\"f\": 10, \"pointer\": \"down\", \"x\": 540, \"y\": 600}\n"
                                        "{\"f\": 20, \"pointer\": \"move\", \"x\": 800, \"y\": 600}\n"
                                        "{\"f\": 40, \"pointer\": \"move\", \"x\": 200, \"y\": 900}\n"
                                        "{\"f\": 50, \"pointer\": \"up\", \"x\": 200, \"y\": 900}\n");
    const auto run = RunGame(dir, {"--frames", "90", "--input", input});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.IndexOf("stageSpawned"), 0);
    for (const auto& line : run.Events("log"))
        EXPECT_EQ(line["level"], "info") << line.dump();
}
