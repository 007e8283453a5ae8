#include "platform/web/browser/BrowserHaptics.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, tiletube_vibrate_supported, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });

// durations: milliseconds, buzz and pause alternating, count of them.
EM_JS(void, tiletube_vibrate, (const int* durations, int count), {
    const pattern = [];
    for (let i = 0; i < count; i++) pattern.push(HEAP32[(durations >> 2) + i]);
    try { navigator.vibrate(pattern); } catch (e) {}
});
// clang-format on

namespace Engine {
namespace {

// Buzz and pause lengths of each pattern, milliseconds: a light tick for a selection, growing
// single buzzes for impacts, two short buzzes for success and three for failure.
struct Buzzes {
    int durations[5];
    int count;
};
Buzzes BuzzesOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection:
            return {{10}, 1};
        case HapticPattern::Success:
            return {{20, 60, 30}, 3};
        case HapticPattern::Warning:
            return {{30, 80, 30}, 3};
        case HapticPattern::Failure:
            return {{40, 60, 40, 60, 40}, 5};
        case HapticPattern::LightImpact:
            return {{15}, 1};
        case HapticPattern::MediumImpact:
            return {{30}, 1};
        case HapticPattern::HeavyImpact:
            return {{50}, 1};
        case HapticPattern::None:
            break;
    }
    return {{0}, 0};
}

}  // namespace

BrowserHaptics::BrowserHaptics() : _supported(tiletube_vibrate_supported() != 0) {}

void BrowserHaptics::Play(HapticPattern pattern) {
    const Buzzes buzzes = BuzzesOf(pattern);
    if (_supported && buzzes.count > 0)
        tiletube_vibrate(buzzes.durations, buzzes.count);
    _onPlayed.Raise(pattern);
}

}  // namespace Engine
