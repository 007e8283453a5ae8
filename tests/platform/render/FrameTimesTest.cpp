// The frame-time histogram behind the windowed run's exit summary.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/render/FrameTimes.h"

namespace Engine {
namespace {

struct PercentileCase {
    const char* name;
    std::vector<std::pair<int, double>> frames;  // (count, milliseconds)
    double percentile;
    double expected;  // the upper edge of the 0.25 ms bin, or the longest frame past the last bin
};

class FrameTimesPercentile : public testing::TestWithParam<PercentileCase> {};

TEST_P(FrameTimesPercentile, IsTheBinHoldingThatShareOfFrames) {
    const PercentileCase& c = GetParam();
    FrameTimes times;
    for (const auto& [count, ms] : c.frames)
        for (int i = 0; i < count; ++i)
            times.Add(ms);
    EXPECT_DOUBLE_EQ(times.Percentile(c.percentile), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FrameTimesPercentile,
    testing::Values(PercentileCase{"Empty", {}, 50.0, 0.0},
                    // One long frame in a hundred does not move the 99th percentile; two do.
                    PercentileCase{"OneStallIn100", {{99, 10.1}, {1, 40.0}}, 99.0, 10.25},
                    PercentileCase{"TwoStallsIn100", {{98, 10.1}, {2, 40.0}}, 99.0, 40.25},
                    PercentileCase{"Median", {{50, 5.0}, {50, 20.0}}, 50.0, 5.25},
                    // Past the last bin the longest frame itself is reported, not the bin's edge.
                    PercentileCase{"BeyondTheLastBin", {{1, 10.0}, {1, 900.0}}, 100.0, 900.0},
                    // A clock step backwards counts as a frame of no length.
                    PercentileCase{"NegativeIsZero", {{1, -3.0}}, 50.0, 0.25}),
    [](const testing::TestParamInfo<PercentileCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FrameTimes, SummaryNamesCountMedianPercentileAndLongest) {
    FrameTimes times;
    for (int i = 0; i < 3; ++i)
        times.Add(16.6);
    times.Add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(times.Count(), 4u);
    EXPECT_EQ(times.Summary(), "4 frames: median 16.75 ms, 99th percentile 16.75 ms, longest 16.60 ms");
}

}  // namespace
}  // namespace Engine
