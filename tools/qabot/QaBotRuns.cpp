/*
 * Collects how many tries each run of a stage took and prints the stage's statistics as one line.
 * AddRun fills a tally that FinishStage reads, prints and empties, so the runs of one stage must
 * be added before its FinishStage and those of the next stage after it. Summary does not read the
 * tally.
 */
#include "tools/qabot/QaBotRuns.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Tools {

QaBotRuns::Interval QaBotRuns::Wilson(int successes, int trials) {
    if (trials <= 0)
        return {};
    constexpr double z = 1.959964;  // the normal quantile of 97.5%
    const double n = trials;
    const double p = std::clamp(successes / n, 0.0, 1.0);
    const double z2 = z * z;
    // Ten wins in ten trials give about 0.722 to 1. The plain p plus or minus z times its error
    // would have no width there, since p * (1 - p) is 0.
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double QaBotRuns::MedianTries(std::vector<int> tries) {
    if (tries.empty())
        return -1.0;
    // A run that never won counts as more tries than any that did.
    for (int& t : tries)
        if (t <= 0)
            t = INT32_MAX;
    std::sort(tries.begin(), tries.end());
    const std::size_t n = tries.size();
    // The two middle values, which are the same element when n is odd: tries 1 and 2 give 1.5.
    const int a = tries[(n - 1) / 2];
    const int b = tries[n / 2];
    // b is the larger of the two, so testing it alone is enough: tries 1 and 0 give -1.
    if (b == INT32_MAX)
        return -1.0;
    return (static_cast<double>(a) + b) / 2.0;
}

void QaBotRuns::AddRun(int tries) {
    _tries.push_back(tries);
}

void QaBotRuns::FinishStage(int id, const std::string& name) {
    const int runs = static_cast<int>(_tries.size());
    const int wins = static_cast<int>(std::count(_tries.begin(), _tries.end(), 1));
    const Interval interval = Wilson(wins, runs);
    // Works on a copy, so the sorting and the replaced values do not reach _tries.
    const double median = MedianTries(_tries);
    char medianText[32];
    if (median < 0.0)
        std::snprintf(medianText, sizeof medianText, ">%d", _triesCap);
    else
        std::snprintf(medianText, sizeof medianText, "%g", median);
    std::fprintf(_out,
                 "qabot runs id=%d name=%s player=%s runs=%d wins=%d firstTry=%.3f low=%.3f high=%.3f "
                 "medianTries=%s triesCap=%d\n",
                 id, name.c_str(), _player.c_str(), runs, wins, runs ? static_cast<double>(wins) / runs : 0.0,
                 interval.low, interval.high, medianText, _triesCap);
    std::fflush(_out);
    _tries.clear();
}

void QaBotRuns::Summary(int stages, unsigned long long seed) {
    std::fprintf(_out, "qabot runs summary player=%s stages=%d runs=%d seed=%llu\n", _player.c_str(), stages,
                 _runs, seed);
    std::fflush(_out);
}

}  // namespace Scripts::Tools
