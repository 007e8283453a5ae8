#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "feedback/audio/MusicConfig.h"
#include "feedback/audio/SfxConfig.h"
#include "platform/audio/AudioClip.h"
#include "tests/puzzle/support/PuzzleWorld.h"

// The shipped sounds as a listener meets them: long, click-free music loops and effects that start
// and end at rest, with no offset from zero.
namespace {

std::shared_ptr<const Engine::AudioClip> LoadShipped(const Engine::SoundRef& ref) {
    EXPECT_FALSE(ref.empty());
    return Engine::AudioClip::Load(PuzzleTest::Data().PathOf(ref.path));
}

// Mean of the samples as a fraction of full scale.
double Offset(const std::vector<std::int16_t>& s) {
    double sum = 0.0;
    for (std::int16_t v : s)
        sum += v;
    return sum / static_cast<double>(s.size()) / 32768.0;
}

}  // namespace

TEST(ShippedSounds, ThemesLoopForHalfAMinuteWithoutAClick) {
    const auto* config = PuzzleTest::Data().Get<Scripts::Audio::MusicConfig>("MusicConfig");
    ASSERT_NE(config, nullptr);
    for (const Engine::SoundRef* ref : {&config->themeMainMenu, &config->themeGameplay}) {
        SCOPED_TRACE(ref->path);
        const auto clip = LoadShipped(*ref);
        ASSERT_EQ(clip->Channels(), 1);
        EXPECT_GE(clip->DurationSeconds(), 30.0);
        const auto& s = clip->Samples();
        EXPECT_LT(std::abs(Offset(s)), 0.002);
        // The jump from the last sample back to the first is no larger than the steps the music
        // itself takes around the loop point (20 ms either side).
        const std::size_t near = static_cast<std::size_t>(clip->SampleRate() / 50);
        int largest = 0;
        for (std::size_t i = 0; i + 1 < near; ++i) {
            largest = std::max(largest, std::abs(s[i + 1] - s[i]));
            largest = std::max(largest, std::abs(s[s.size() - near + i + 1] - s[s.size() - near + i]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largest);
        EXPECT_GT(largest, 0) << "silent at the loop point";
    }
}

TEST(ShippedSounds, EffectsLoadAndStartAndEndAtRest) {
    const auto* config = PuzzleTest::Data().Get<Scripts::Audio::SfxConfig>("SfxConfig");
    ASSERT_NE(config, nullptr);
    const std::pair<const char*, const Engine::SoundRef*> effects[] = {
        {"tapPositive", &config->tapPositive},   {"tapNegative", &config->tapNegative},
        {"tapPurchase", &config->tapPurchase},   {"stageSuccess", &config->stageSuccess},
        {"stageFailure", &config->stageFailure}, {"tileCollected", &config->tileCollected},
        {"groupCleared", &config->groupCleared}, {"ringPassed", &config->ringPassed},
        {"ballCrashed", &config->ballCrashed},
    };
    for (const auto& [field, ref] : effects) {
        SCOPED_TRACE(field);
        const auto clip = LoadShipped(*ref);
        const auto& s = clip->Samples();
        ASSERT_FALSE(s.empty());
        EXPECT_LE(clip->DurationSeconds(), 2.0);
        EXPECT_LT(std::abs(Offset(s)), 0.002);
        EXPECT_LT(std::abs(s.front()), 700);  // about 2% of full scale: no click at either end
        EXPECT_LT(std::abs(s.back()), 700);
        const auto peak =
            std::max_element(s.begin(), s.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*peak), 8000) << "too quiet";
        EXPECT_LT(std::abs(*peak), 32700) << "clipped";
    }
}
