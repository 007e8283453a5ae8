#pragma once

#include <chrono>
#include <string>

#include "platform/graphics/FrameBackend.h"
#include "platform/input/InputState.h"
#include "platform/render/FrameTimes.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderTarget.h"
#include "platform/window/GameWindow.h"

namespace Engine {

class AssetDatabase;
class RenderSettings;

// The game window with its GL renderer. Offscreen (a hidden window, fixed 60 Hz frames, drawn at the
// --screen size into an offscreen target) serves screenshots of headless runs.
class GlWindowBackend final : public IFrameBackend {
public:
    struct Settings {
        bool offscreen = false;
        int width = 540;  // window size (windowed) or image size (offscreen), pixels
        int height = 960;
        std::string dataDir;
        // Samples per pixel of the window or offscreen image; negative: 4, but none in a window
        // whose driver rasterises on the CPU.
        int samples = -1;
        // A player's window: opens at the size, place and fullscreen it had when last closed, and
        // keeps them in the settings (not for --screen runs, tests or screenshots).
        bool remember = false;
        // The 3D world's share of the screen each way; negative: render's choice for the driver
        // (full resolution when there is none, and offscreen).
        float worldScale = -1.0f;
        const RenderSettings* render = nullptr;
    };

    // Opens the window and the renderer; false with a reason when there is no display or GPU.
    bool Open(const Settings& settings, std::string& error);

    // Compiles every material's shader and loads every texture, before the first frame.
    void PrepareAssets(const AssetDatabase& assets);

    bool BeginFrame(float& unscaledDeltaTime) override;
    void Render(World& world) override;
    void EndFrame() override;
    bool WriteScreenshot(const char* path) override;
    bool HasPointer() const override { return !_settings.offscreen; }
    bool Suspended() const override { return _suspended; }
    // Samples per pixel the game is drawn with.
    int Samples() const { return _multisampled ? _target.Samples() : _window.Samples(); }
    // The window (tests play device events on it).
    GameWindow& window() { return _window; }
    void Finish() override;

private:
    // The window the player had last time, from the settings; and keeping this one there.
    static void Recall(WindowSettings& window);
    void Remember();
    // Longest frame the game is told about, seconds: a stall must not throw the ball through a ring.
    static constexpr float kMaxFrameSeconds = 0.1f;
    // A frame longer than this, seconds, is said in the log (a stall the player saw).
    static constexpr float kStallLogSeconds = 0.5f;
    // Longest wait for a window event while minimised, seconds, so stop signals are still seen.
    static constexpr double kSuspendedWaitSeconds = 0.1;
    // Samples per pixel of the offscreen image unless the settings name a count.
    static constexpr int kSamples = 4;
    // How often the loading screen is brought up to date while the renderer warms up.
    static constexpr std::chrono::milliseconds kLoadingScreenStep{125};

    Settings _settings;
    GameWindow _window;
    GlRenderer _renderer;
    RenderFrame _frame;
    // Offscreen: the image drawn. Windowed with multisampling: what the frame is drawn into
    // before it is resolved into the window.
    RenderTarget _target;
    bool _multisampled = false;
    InputState _input;
    std::chrono::steady_clock::time_point _last{};
    bool _first = true;
    bool _deviceSet = false;  // the desktop's players start with the mouse
    bool _suspended = false;
    // Windowed: time from one frame's start to the next (what the player sees) and the time the
    // game and the renderer took of it (the rest is waiting for the target frame rate).
    FrameTimes _intervals;
    FrameTimes _work;
    std::chrono::steady_clock::time_point _frameStart{};
    bool _firstFrameLogged = false;
    int _drawWidth = 0;
    int _drawHeight = 0;
};

}  // namespace Engine
