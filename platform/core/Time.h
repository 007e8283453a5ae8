#pragma once

#include "platform/core/FrameTime.h"

namespace Engine {

// The running world's clocks (see FrameTime). All zero when no world runs.
class Time final {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The clocks read from now on (null: none). The world sets this as it becomes the current one.
    static void SetClock(IFrameClock* clock);
};

}  // namespace Engine
