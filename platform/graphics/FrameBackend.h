#pragma once

namespace Engine {

class World;

// Where frames come from and go to: a window (measured frames, drawn) or nothing (fixed frames).
class IFrameBackend {
public:
    virtual ~IFrameBackend() = default;
    // Polls the device's input into Input and gives the frame's real length in seconds; false once
    // the player closed the window.
    virtual bool BeginFrame(float& unscaledDeltaTime) = 0;
    // Draws the world (called in the frame's render step).
    virtual void Render(World& world) = 0;
    // Shows the frame and waits for the target frame rate.
    virtual void EndFrame() = 0;
    // Writes a PNG of the frame just rendered; false when it cannot.
    virtual bool WriteScreenshot(const char* path) = 0;
    // Whether the device's own pointer drives Input (false: only scripted input does).
    virtual bool HasPointer() const = 0;
    // True after a BeginFrame that found nothing to show (a minimised window): that frame is not
    // played, so no game time passes while the window is away.
    virtual bool Suspended() const { return false; }
    // The run is ending (called before the trace's last line): report what the frames cost.
    virtual void Finish() {}
};

}  // namespace Engine
