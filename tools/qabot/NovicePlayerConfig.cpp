/*
 * Checks a loaded novice-player config against fixed limits and reports each field that breaks
 * them by name through the error sink, changing no value and carrying on after a failure.
 */
#include "tools/qabot/NovicePlayerConfig.h"

#include <cstdio>
#include <string>

namespace Scripts::Tools {

void NovicePlayerConfig::OnLoaded(const ErrorSink& error) {
    // Limits are inclusive. A spread may be 0: NovicePlayer::Draw then returns the mean, or its
    // floor if higher, without using the random stream.
    const struct {
        const char* field;
        float value;
        float low, high;
    } ranges[] = {
        {"reactionTime", reactionTime, 0.0f, 5.0f},
        {"reactionSpread", reactionSpread, 0.0f, 2.0f},
        {"slideTime", slideTime, 0.02f, 2.0f},
        {"slideSpread", slideSpread, 0.0f, 1.0f},
        {"aimNoise", aimNoise, 0.0f, 90.0f},
        {"overshoot", overshoot, 0.1f, 5.0f},
        {"overshootSpread", overshootSpread, 0.0f, 2.0f},
        {"readingTime", readingTime, 0.0f, 30.0f},
        {"readingSpread", readingSpread, 0.0f, 10.0f},
        {"buttonTime", buttonTime, 0.0f, 10.0f},
        {"buttonSpread", buttonSpread, 0.0f, 5.0f},
        {"fingerSpread", fingerSpread, 0.0f, 0.5f},
        {"edgeMargin", edgeMargin, 0.0f, 90.0f},
    };
    // Negating the in-range test also reports NaN, which fails every comparison and would slip
    // past a plain value < low || value > high.
    for (const auto& r : ranges)
        if (!(r.value >= r.low && r.value <= r.high)) {
            char text[80];
            std::snprintf(text, sizeof text, "expected a value from %g to %g", r.low, r.high);
            error(r.field, text);
        }
    if (!(fingerStart.x >= 0.0f && fingerStart.x <= 1.0f && fingerStart.y >= 0.0f && fingerStart.y <= 1.0f))
        error("fingerStart", "expected screen fractions from 0 to 1");
    if (maxTries < 1)
        error("maxTries", "expected at least one try");
}

}  // namespace Scripts::Tools
