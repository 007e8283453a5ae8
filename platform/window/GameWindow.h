#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/window/GamepadMapper.h"
#include "platform/window/InputCollector.h"
#include "platform/window/WindowSettings.h"

struct GLFWwindow;

namespace Engine {

// The desktop (and web) window with its OpenGL 3.3 core context, and the source of input.
// One frame: PollInput(), draw, EndFrame().
class GameWindow final {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window and makes its GL context current. False (with a message on stderr) when
    // there is no display or no GL 3.3 context.
    bool Open(const WindowSettings& settings);
    // Closes the window; safe to call twice.
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    // Resets the per-frame parts of state, then gathers this frame's events into it.
    void PollInput(InputState& state);
    // Shows the frame and sleeps so frames come no faster than the target frame rate.
    void EndFrame();

    // True once the player closed the window (or RequestQuit was called).
    bool QuitRequested() const;
    void RequestQuit();

    // Frames per second the loop is held to; 0 or less: as fast as vsync allows. Naming the rate
    // it already has keeps the schedule.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTitle(const char* title);

    // Drawable size in framebuffer pixels: what the renderer and input positions use.
    int FramebufferWidth() const;
    int FramebufferHeight() const;
    // Size in window units (differs from the framebuffer on high-density screens).
    int WindowWidth() const;
    int WindowHeight() const;

    void MakeContextCurrent();

    // Fullscreen on the window's monitor, or back to the size and place it had before. F11 and
    // Alt+Enter toggle it (those keys do not reach the game).
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!_fullscreen); }
    bool IsFullscreen() const { return _fullscreen; }
    // The window's size and place when not fullscreen (window units; position from the top-left).
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Placement WindowedPlacement() const;

    // The context's GL_RENDERER, and whether it names a driver that rasterises on the CPU.
    const std::string& RendererName() const { return _rendererName; }
    bool SoftwareRasteriser() const { return _softwareRasteriser; }
    // Samples per pixel the window's own framebuffer has (1 without multisampling).
    int Samples() const { return _samples; }

    // True while the window is minimised: it has nothing to show and the game holds still.
    bool Iconified() const { return _iconified; }
    // Waits up to seconds for the next window event (a minimised window has no frames to pace).
    void WaitEvents(double seconds);
    // What the window does when the system minimises or restores it, or moves the focus; GLFW's
    // callbacks land here, and tests call them on displays without a window manager.
    void OnIconified(bool iconified);
    void OnFocusChanged(bool focused);
    // The GLFW window (tests resize it as a player would); null when closed.
    GLFWwindow* NativeHandle() const { return _window; }

private:
    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnCursorPos(GLFWwindow* window, double x, double y);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* window, unsigned int codepoint);
    static void OnIconifyEvent(GLFWwindow* window, int iconified);
    static void OnFocusEvent(GLFWwindow* window, int focused);

    void SetIcon(const std::vector<std::string>& paths);
    // Creates the GLFW window with its context current; false when the driver refuses.
    bool Create(int width, int height, const WindowSettings& settings, int samples);
    // Window units to framebuffer pixels, y flipped so the origin is bottom-left.
    Vector2 ToFramebuffer(double x, double y) const;

    GLFWwindow* _window = nullptr;
    bool _fullscreen = false;
    Placement _windowed;  // kept while fullscreen
    InputCollector _input;
    GamepadMapper _gamepad;
    int _targetFrameRate = 60;
    bool _iconified = false;
    std::string _rendererName;
    bool _softwareRasteriser = false;
    int _samples = 1;
    std::chrono::steady_clock::time_point _nextFrame{};
};

}  // namespace Engine
