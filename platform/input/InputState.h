#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace Engine {

// Key codes the game uses, numbered like Unity's KeyCode so data files and scripted input can name
// keys by the numbers designers know. Letters are the ASCII lower-case codes ('a' = 97).
namespace KeyCode {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Quote = 39;
inline constexpr int Comma = 44;
inline constexpr int Minus = 45;
inline constexpr int Period = 46;
inline constexpr int Slash = 47;
inline constexpr int Alpha0 = 48;  // '0'..'9' are 48..57
inline constexpr int Semicolon = 59;
inline constexpr int Equals = 61;
inline constexpr int A = 97;  // 'a'..'z' are 97..122
inline constexpr int LeftBracket = 91;
inline constexpr int Backslash = 92;
inline constexpr int RightBracket = 93;
inline constexpr int BackQuote = 96;
inline constexpr int Delete = 127;
inline constexpr int Keypad0 = 256;  // Keypad0..Keypad9 are 256..265
inline constexpr int KeypadPeriod = 266;
inline constexpr int KeypadDivide = 267;
inline constexpr int KeypadMultiply = 268;
inline constexpr int KeypadMinus = 269;
inline constexpr int KeypadPlus = 270;
inline constexpr int KeypadEnter = 271;
inline constexpr int KeypadEquals = 272;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int Insert = 277;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int PageUp = 280;
inline constexpr int PageDown = 281;
inline constexpr int F1 = 282;  // F1..F15 are 282..296
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
inline constexpr int RightControl = 305;
inline constexpr int LeftControl = 306;
inline constexpr int RightAlt = 307;
inline constexpr int LeftAlt = 308;
}  // namespace KeyCode

// What the player plays with. The last one pressed decides what the game's texts speak of (a finger,
// the mouse, the keys, the pad).
enum class InputDevice { Touch, Mouse, Keyboard, Gamepad };

// What the player did since the previous frame. The window (or the scripted input player in
// headless runs) fills it once per frame; game code only reads it.
struct InputState {
    // Primary pointer (left mouse button or first touch).
    bool pointerDown = false;  // went down this frame
    bool pointerHeld = false;  // is down now
    bool pointerUp = false;    // went up this frame
    // Framebuffer pixels, origin at the bottom-left corner, x right, y up.
    Vector2 pointerPosition;

    // Keys that went down this frame (KeyCode numbers), in the order they were pressed.
    std::vector<int> keysDown;
    // Keys held now (KeyCode numbers).
    std::vector<int> keysHeld;
    // Text typed this frame as UTF-8; backspace appears as '\b' and Return as '\n', like a text
    // field expects them.
    std::string typedText;

    // Size of the drawable area in framebuffer pixels.
    int screenWidth = 0;
    int screenHeight = 0;
    // Framebuffer pixels per window unit (2 on a typical high-density screen).
    float contentScale = 1.0f;
    // The player asked to close the window.
    bool quitRequested = false;
    // The device of the last press this frame (a button, a key, a pad's button or stick), if any;
    // moving the mouse alone does not count.
    std::optional<InputDevice> deviceUsed;

    bool GetKeyDown(int keyCode) const {
        return std::find(keysDown.begin(), keysDown.end(), keyCode) != keysDown.end();
    }
    bool GetKey(int keyCode) const {
        return std::find(keysHeld.begin(), keysHeld.end(), keyCode) != keysHeld.end();
    }

    // Forget the per-frame events; keeps held state, position and the vectors' capacity.
    void BeginFrame() {
        pointerDown = false;
        pointerUp = false;
        keysDown.clear();
        typedText.clear();
        deviceUsed.reset();
    }
};

}  // namespace Engine
