/*
 * Draws every value from one shared 64-bit Mersenne Twister, so results depend on the seed and on
 * the order of calls. A range that returns min early draws nothing and leaves the sequence where
 * it was.
 */
#include "platform/core/Random.h"

#include <random>

namespace Engine {
namespace {
// Default seed: runs repeat unless --seed says otherwise.
constexpr std::uint64_t kDefaultSeed = 20261223;
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(kDefaultSeed);
    return engine;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    const std::uint64_t bits = Engine()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float min, float max) {
    if (max < min)
        return min;
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first because the difference can overflow an int: from -2000000000 to 2000000000 the
    // span is 4000000000.
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Engine()() % span));
}

}  // namespace Engine
