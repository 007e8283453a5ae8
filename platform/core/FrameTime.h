#pragma once

namespace Engine {

// Clocks of the frame. Headless frames are exactly 1/60 s; windowed frames are measured and capped.
struct FrameTime {
    float deltaTime = 0.0f;          // scaled seconds since the previous frame
    float unscaledDeltaTime = 0.0f;  // real seconds since the previous frame
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;  // seconds per physics step
    int frameCount = 0;            // number of the current frame, 0 for the first
    int targetFrameRate = -1;      // frames per second asked for; -1: the platform's default
    double fixedAccumulator = 0.0;
};

// What owns the clocks Time reads: the running world, which publishes itself as it becomes current.
class IFrameClock {
public:
    virtual FrameTime& time() = 0;
    virtual const FrameTime& time() const = 0;
    // Scales game time from now on (0 stops it); negative scales count as 0.
    virtual void SetTimeScale(float scale) = 0;

protected:
    ~IFrameClock() = default;
};

}  // namespace Engine
