#pragma once

#include "platform/graphics/FrameBackend.h"

namespace Engine {

// No window and no GPU: every frame is exactly 1/60 s and nothing is drawn.
class HeadlessBackend final : public IFrameBackend {
public:
    bool BeginFrame(float& unscaledDeltaTime) override {
        unscaledDeltaTime = kFrameSeconds;
        return true;
    }
    void Render(World&) override {}
    void EndFrame() override {}
    bool WriteScreenshot(const char*) override { return false; }
    bool HasPointer() const override { return false; }

    // Length of one headless frame, seconds.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
};

}  // namespace Engine
