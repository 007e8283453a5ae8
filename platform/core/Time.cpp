/*
 * Forwards each call to the clock of the current world, looked up anew each time, so a change of
 * world needs no update here. With no world, the clocks and frame count read 0, the time scale 1
 * and the target frame rate -1, and both setters do nothing.
 */
#include "platform/core/Time.h"

#include "platform/scene/World.h"

namespace Engine {

float Time::deltaTime() {
    return World::Current() ? World::Current()->time().deltaTime : 0.0f;
}
float Time::unscaledDeltaTime() {
    return World::Current() ? World::Current()->time().unscaledDeltaTime : 0.0f;
}
float Time::time() {
    return World::Current() ? static_cast<float>(World::Current()->time().time) : 0.0f;
}
float Time::unscaledTime() {
    return World::Current() ? static_cast<float>(World::Current()->time().unscaledTime) : 0.0f;
}
float Time::timeScale() {
    return World::Current() ? World::Current()->time().timeScale : 1.0f;
}
// Goes through the world's own setter, whereas the target frame rate is written straight into its
// clock.
void Time::SetTimeScale(float scale) {
    if (World::Current())
        World::Current()->SetTimeScale(scale);
}
int Time::frameCount() {
    return World::Current() ? World::Current()->time().frameCount : 0;
}
int Time::targetFrameRate() {
    return World::Current() ? World::Current()->time().targetFrameRate : -1;
}
void Time::SetTargetFrameRate(int fps) {
    if (World::Current())
        World::Current()->time().targetFrameRate = fps;
}

}  // namespace Engine
