#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

// A histogram of frame times in fixed 0.25 ms bins up to 250 ms (longer frames share the last
// bin), so recording a frame never allocates. Gives the median and other percentiles.
class FrameTimes final {
public:
    void Add(double milliseconds);
    std::uint64_t Count() const { return _count; }
    // The upper edge of the bin holding the p-th percentile (0 to 100), in ms; 0 when empty.
    double Percentile(double p) const;
    double Longest() const { return _longest; }
    // "N frames: median A ms, 99th percentile B ms, longest C ms".
    std::string Summary() const;

private:
    static constexpr double kBinMs = 0.25;
    static constexpr int kBins = 1000;
    std::array<std::uint32_t, kBins> _bins{};
    std::uint64_t _count = 0;
    double _longest = 0.0;
};

}  // namespace Engine
