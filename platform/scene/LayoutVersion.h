#pragma once

#include <cstdint>

namespace Engine {

// Counts changes to the values the UI layout reads (transforms of laid-out objects, rectangles,
// canvas-group and layout-group settings): their writers bump it, so the layout tells whether its
// latest pass still stands by comparing one number instead of every value. Process-wide and only
// ever counting up, so it never repeats across worlds.
class LayoutVersion final {
public:
    static std::uint64_t Current() { return s_version; }
    static void Bump() { ++s_version; }
    // The number of the latest layout pass: a transform stamped with it was read by that pass, so
    // its changes count (transforms of world objects, never laid out, change freely).
    static std::uint64_t LatestPass() { return s_latestPass; }
    static void SetLatestPass(std::uint64_t pass) { s_latestPass = pass; }

private:
    static inline std::uint64_t s_version = 1;
    static inline std::uint64_t s_latestPass = 0;
};

}  // namespace Engine
