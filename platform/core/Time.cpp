/*
 * Forwards the static clock calls to the one IFrameClock held in g_clock. Without a clock, reads
 * give fixed defaults and the setters do nothing.
 */
#include "platform/core/Time.h"

namespace Engine {
namespace {
// Not owned: it must be replaced or set to null before the clock it points to is destroyed.
IFrameClock* g_clock = nullptr;
}

void Time::SetClock(IFrameClock* clock) {
    g_clock = clock;
}

float Time::deltaTime() {
    return g_clock ? g_clock->time().deltaTime : 0.0f;
}
float Time::unscaledDeltaTime() {
    return g_clock ? g_clock->time().unscaledDeltaTime : 0.0f;
}
// Narrowed from double, so fine steps fade in long runs.
float Time::time() {
    return g_clock ? static_cast<float>(g_clock->time().time) : 0.0f;
}
float Time::unscaledTime() {
    return g_clock ? static_cast<float>(g_clock->time().unscaledTime) : 0.0f;
}
float Time::timeScale() {
    return g_clock ? g_clock->time().timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
    if (g_clock)
        g_clock->SetTimeScale(scale);
}
int Time::frameCount() {
    return g_clock ? g_clock->time().frameCount : 0;
}
int Time::targetFrameRate() {
    return g_clock ? g_clock->time().targetFrameRate : -1;
}
void Time::SetTargetFrameRate(int fps) {
    if (g_clock)
        g_clock->time().targetFrameRate = fps;
}

}  // namespace Engine
