#pragma once

#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/math/Vector3.h"

namespace Engine {

// The primary pointer and the keyboard as the game reads them this frame. Positions are screen
// pixels, origin bottom-left. Backends and scripted input feed it once per frame.
class Input final {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vector3 mousePosition();
    static bool GetKeyDown(int key);
    // The key is held down now (it went down this frame or earlier and has not come up).
    static bool GetKey(int key);
    // Text typed this frame (UTF-8), for text inputs.
    static const std::string& inputString();
    // The device of the player's last press (Touch until anything is pressed, unless the backend
    // starts with its own).
    static InputDevice lastDevice();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // --- feeding, called by the frame loop's input step
    // Starts a frame: clears this frame's key presses and typed text, keeps the pointer.
    static void BeginFrame();
    // The pointer's state this frame; down and up edges come from the change against the last frame.
    static void SetPointer(bool held, float x, float y);
    static void PressKey(int key);
    // The keys held down now (KeyCode numbers); kept from frame to frame until set again.
    static void SetHeldKeys(const std::vector<int>& keys);
    static void SetKeyHeld(int key, bool held);
    static void AddText(const std::string& utf8);
    static void SetLastDevice(InputDevice device);
    // Forgets everything (between tests).
    static void Reset();
};

// Room that a phone's notch, rounded corners and system bars take from each edge of the screen,
// in pixels; all zero where the system names none.
struct ScreenInsets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool operator==(const ScreenInsets&) const = default;
};

// The screen in pixels.
class Screen final {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // The insets of the current screen; the UI lays itself out inside them.
    static ScreenInsets safeInsets();
    // Negative and non-finite insets count as zero; insets that would leave less than a pixel
    // between opposite edges are dropped.
    static void SetSafeInsets(ScreenInsets insets);
};

}  // namespace Engine
