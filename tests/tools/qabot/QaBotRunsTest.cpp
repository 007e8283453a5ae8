// The tally of many fresh plays of a stage: its pass-rate interval, the median tries and the line
// the curve tool reads.
#include "tools/qabot/QaBotRuns.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using Scripts::Tools::QaBotRuns;

namespace {

TEST(QaBotRuns, WilsonIntervalMatchesTheScoreIntervalAndStaysInsideZeroToOne) {
    struct Case {
        int wins, runs;
        double low, high;
    };
    // Reference values of the 95% Wilson score interval.
    const Case cases[] = {
        {197, 200, 0.9568, 0.9949},  // near the top the interval is lopsided, not p +- 1.96 sd
        {100, 200, 0.4314, 0.5686}, {0, 10, 0.0, 0.2775}, {10, 10, 0.7225, 1.0},
        {1, 1, 0.2065, 1.0},        {0, 0, 0.0, 1.0},  // nothing played tells nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.runs));
        const QaBotRuns::Interval i = QaBotRuns::Wilson(c.wins, c.runs);
        EXPECT_NEAR(i.low, c.low, 5e-4);
        EXPECT_NEAR(i.high, c.high, 5e-4);
        EXPECT_LE(i.low, static_cast<double>(c.wins) / (c.runs ? c.runs : 1) + 1e-12);
    }
}

TEST(QaBotRuns, MedianTriesCountsRunsThatNeverWonAsTheMostTries) {
    struct Case {
        std::vector<int> tries;  // 0: not won within the cap
        double median;           // negative: the median run never won
    };
    const Case cases[] = {
        {{1, 1, 3}, 1.0},  {{4, 1, 2, 3}, 2.5},  // unsorted, even count: between the middle two
        {{0, 1, 0}, -1.0},                       // most runs never won
        {{0, 1, 2}, 2.0},  // a run that never won is above every run that did, not below
        {{0, 2}, -1.0},    {{}, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tries));
        EXPECT_DOUBLE_EQ(QaBotRuns::MedianTries(c.tries), c.median);
    }
}

TEST(QaBotRuns, PrintsOneLinePerStageAndStartsAFreshTally) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    QaBotRuns runs(file, "novice", 4, 30);
    for (int tries : {1, 1, 3, 0})
        runs.AddRun(tries);
    runs.FinishStage(6, "Stage07");
    runs.AddRun(0);
    runs.AddRun(0);
    runs.FinishStage(7, "Stage08");
    runs.Summary(2, 5);
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    EXPECT_EQ(text,
              "qabot runs id=6 name=Stage07 player=novice runs=4 wins=2 firstTry=0.500 low=0.150 high=0.850 "
              "medianTries=2 triesCap=30\n"
              "qabot runs id=7 name=Stage08 player=novice runs=2 wins=0 firstTry=0.000 low=0.000 high=0.658 "
              "medianTries=>30 triesCap=30\n"
              "qabot runs summary player=novice stages=2 runs=4 seed=5\n");
}

}  // namespace
