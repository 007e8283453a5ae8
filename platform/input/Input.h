#pragma once

#include <string>

#include "platform/math/Vector3.h"

namespace Engine {

// Key codes of the game (the engine's numbering; the UI relies on Escape being 27).
namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int F1 = 282;
inline constexpr int F2 = 283;
inline constexpr int F12 = 293;
}  // namespace KeyCode

// The primary pointer and the keyboard as the game reads them this frame. Positions are screen
// pixels, origin bottom-left. Backends and scripted input feed it once per frame.
class Input final {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vector3 mousePosition();
    static bool GetKeyDown(int key);
    // Text typed this frame (UTF-8), for text inputs.
    static const std::string& inputString();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // --- feeding, called by the frame loop's input step
    // Starts a frame: clears this frame's key presses and typed text, keeps the pointer.
    static void BeginFrame();
    // The pointer's state this frame; down and up edges come from the change against the last frame.
    static void SetPointer(bool held, float x, float y);
    static void PressKey(int key);
    static void AddText(const std::string& utf8);
    // Forgets everything (between tests).
    static void Reset();
};

// The screen in pixels.
class Screen final {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace Engine
