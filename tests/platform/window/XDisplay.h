#pragma once

#include <sys/types.h>

namespace Engine::Testing {

// The X display the tests run on, used to drive another process's window from outside as a player
// (or a window manager) would. Xlib's headers stay in the source: their macros clash with gtest.
class XDisplay final {
public:
    using WindowId = unsigned long;  // an X window id; 0 for none
    struct Size {
        int width = 0;
        int height = 0;
    };

    // The connection the test binary shares, opened on first use and never closed: Xvfb resets
    // itself when its last client leaves, and a game started during that reset finds no display.
    static XDisplay& Shared();

    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    bool IsOpen() const { return _display != nullptr; }

    // The mapped top-level window whose _NET_WM_PID is pid; 0 when there is none (yet).
    WindowId FindWindowOf(pid_t pid) const;
    WindowId WaitForWindowOf(pid_t pid, double seconds) const;
    Size WindowSize(WindowId window) const;
    // What the window shows at (x, y) from its top-left, 0..255 per channel; false when it cannot
    // be read (the window is gone, or the point is outside it).
    struct Rgb {
        int r = 0, g = 0, b = 0;
    };
    bool Pixel(WindowId window, int x, int y, Rgb& rgb) const;

    // Moves the real pointer onto the window at (x, y) from its top-left; the window gets the motion.
    void MovePointer(WindowId window, int x, int y) const;
    // Presses or releases the left button at (x, y) of the window.
    void Button(WindowId window, int x, int y, bool press) const;
    // Presses and releases a key (an X keysym name such as "F11" or "Return") on the window, with
    // Alt held when alt is set.
    void Key(WindowId window, const char* keysym, bool alt = false) const;
    // What a window manager sends when the player clicks the window's close box.
    void RequestClose(WindowId window) const;
    // Resizes the window as a player dragging its border would.
    void Resize(WindowId window, int width, int height) const;
    // Marks the window minimised or restored the way a window manager does (its WM_STATE).
    void SetMinimised(WindowId window, bool minimised) const;
    // Gives the window the keyboard focus, then takes it away to the root, as switching to
    // another program does.
    void FocusAway(WindowId window) const;

private:
    void* _display = nullptr;
};

}  // namespace Engine::Testing
