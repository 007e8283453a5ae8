#pragma once

#include <cstdint>

namespace Engine {

// The engine's seeded random numbers, so that headless runs repeat exactly for a seed.
class Random final {
public:
    static void Seed(std::uint64_t seed);
    // Uniform float in [min, max], both included.
    static float Range(float min, float max);
    // Uniform int in [min, max), max excluded; min when the range is empty.
    static int Range(int min, int max);
    // Uniform float in [0, 1], both included.
    static float Value();
};

}  // namespace Engine
