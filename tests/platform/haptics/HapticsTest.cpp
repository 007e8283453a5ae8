/*
 * Checks the mapping between haptic patterns, their numbers and their names, then the two haptics
 * back ends. Both back ends are driven the same way: a handler is connected to OnPlayed, Play is
 * called, and what the handler received is compared. The handler runs whether or not the device
 * claims support, so listeners can count plays on any machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/haptics/DesktopHaptics.h"
#include "platform/haptics/HapticPattern.h"
#include "platform/haptics/HeadlessHaptics.h"

namespace {

using Engine::HapticPattern;

TEST(HapticPatternTest, NamesAndNumbersMatchTheStoredValues) {
    struct Case {
        HapticPattern pattern;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {HapticPattern::Selection, 0, "Selection"},     {HapticPattern::Success, 1, "Success"},
        {HapticPattern::Warning, 2, "Warning"},         {HapticPattern::Failure, 3, "Failure"},
        {HapticPattern::LightImpact, 4, "LightImpact"}, {HapticPattern::MediumImpact, 5, "MediumImpact"},
        {HapticPattern::HeavyImpact, 6, "HeavyImpact"}, {HapticPattern::None, 7, "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.pattern), c.number) << c.name;
        EXPECT_EQ(Engine::HapticPatternName(c.pattern), c.name);
        EXPECT_EQ(Engine::HapticPatternFromName(c.name), c.pattern);
    }
    // 8 is one past the last pattern, None at 7. An unknown number gives an empty name instead of
    // a failure, and the lookup by name is case-sensitive, so "success" does not find Success.
    EXPECT_EQ(Engine::HapticPatternName(static_cast<HapticPattern>(8)), "");
    EXPECT_EQ(Engine::HapticPatternFromName("success"), std::nullopt);
    EXPECT_EQ(Engine::HapticPatternFromName(""), std::nullopt);
}

TEST(HapticsTest, HeadlessReportsGivenSupportAndRecordsEveryPlayInOrder) {
    Engine::Connections connections;
    for (const bool supported : {true, false}) {
        Engine::HeadlessHaptics haptics(supported);
        EXPECT_EQ(haptics.IsSupported(), supported);
        std::vector<std::string> played;
        connections.Add(haptics.OnPlayed(),
                        [&](HapticPattern p) { played.emplace_back(Engine::HapticPatternName(p)); });
        // Success is played twice with another pattern between, so a back end that merged repeats
        // or reordered plays would fail the comparison.
        haptics.Play(HapticPattern::Success);
        haptics.Play(HapticPattern::LightImpact);
        haptics.Play(HapticPattern::Success);
        EXPECT_EQ(played, (std::vector<std::string>{"Success", "LightImpact", "Success"}));
    }
}

TEST(HapticsTest, DesktopIsUnsupportedButStillReportsPlays) {
    Engine::DesktopHaptics haptics;
    EXPECT_FALSE(haptics.IsSupported());
    int plays = 0;
    Engine::Connections connections;
    connections.Add(haptics.OnPlayed(), [&](HapticPattern) { ++plays; });
    haptics.Play(HapticPattern::Failure);
    EXPECT_EQ(plays, 1);
}

}  // namespace
