// The CPU mipmap step: each smaller level is the rounded mean of the 2x2 pixels above it.

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MipLevel.h"

namespace Engine {
namespace {

struct HalveCase {
    const char* name;
    int width, height;
    std::vector<unsigned char> src;  // RGBA rows
    int expectedWidth, expectedHeight;
    std::vector<unsigned char> expected;
};

class MipLevelHalve : public testing::TestWithParam<HalveCase> {};

TEST_P(MipLevelHalve, AveragesEachTwoByTwoBlock) {
    const HalveCase& c = GetParam();
    std::vector<unsigned char> dst = {1, 2, 3};  // stale contents must not survive
    MipLevel::Halve(c.src.data(), c.width, c.height, dst);
    ASSERT_EQ(dst.size(), static_cast<std::size_t>(c.expectedWidth) * c.expectedHeight * 4);
    EXPECT_EQ(dst, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MipLevelHalve,
    testing::Values(
        // Four different pixels, every channel its own mean (rounded: 10+20+30+41 = 101 -> 25).
        HalveCase{"TwoByTwo",
                  2,
                  2,
                  {0, 0, 0, 255, 255, 255, 255, 255, 100, 0, 200, 0, 10, 20, 30, 41},
                  1,
                  1,
                  {91, 69, 121, 138}},
        // Odd width: the last column is averaged with itself, not read past the row's end.
        HalveCase{
            "ThreeByTwo",
            3,
            2,
            {0, 0, 0, 0, 4, 4, 4, 4, 200, 200, 200, 200, 8, 8, 8, 8, 12, 12, 12, 12, 100, 100, 100, 100},
            1,
            1,
            {6, 6, 6, 6}},
        // A one-pixel-high strip halves along its width only.
        HalveCase{"FourByOne",
                  4,
                  1,
                  {0, 0, 0, 0, 2, 2, 2, 2, 100, 100, 100, 100, 50, 50, 50, 50},
                  2,
                  1,
                  {1, 1, 1, 1, 75, 75, 75, 75}}),
    [](const testing::TestParamInfo<HalveCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Engine
