/*
 * Records frame times in a histogram and reads percentiles back by summing bins from the shortest
 * up.
 */
#include "platform/render/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

void FrameTimes::Add(double milliseconds) {
    // The negated test also catches NaN, which would fail a plain "less than zero" check.
    if (!(milliseconds >= 0.0))
        milliseconds = 0.0;
    const double bin = std::floor(milliseconds / kBinMs);
    // Comparing as double first keeps a huge time from overflowing the int cast.
    const int index = bin >= kBins - 1 ? kBins - 1 : static_cast<int>(bin);
    ++_bins[static_cast<std::size_t>(index)];
    ++_count;
    _longest = std::max(_longest, milliseconds);
}

double FrameTimes::Percentile(double p) const {
    if (_count == 0)
        return 0.0;
    // The smallest bin with at least p percent of the frames at or below it.
    const double wanted = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(_count);
    std::uint64_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += _bins[static_cast<std::size_t>(i)];
        // Requiring seen > 0 makes p = 0 skip empty leading bins. A lone 16.6 ms frame sits in bin
        // 66 and reports 16.75.
        if (seen > 0 && static_cast<double>(seen) >= wanted)
            return i == kBins - 1 ? _longest : (i + 1) * kBinMs;
    }
    return _longest;
}

std::string FrameTimes::Summary() const {
    char text[160];
    std::snprintf(text, sizeof text, "%llu frames: median %.2f ms, 99th percentile %.2f ms, longest %.2f ms",
                  static_cast<unsigned long long>(_count), Percentile(50.0), Percentile(99.0), _longest);
    return text;
}

}  // namespace Engine
