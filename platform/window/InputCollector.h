#pragma once

#include <cstdint>

#include "platform/input/InputState.h"

namespace Engine {

// Turns window events into the per-frame InputState: the press and release edges of the pointer
// and keys, held state across frames, and typed text. Knows nothing of GLFW, so the rules can be
// tested without a window.
class InputCollector final {
public:
    enum class KeyAction { Press, Repeat, Release };

    // Starts a frame: clears the previous frame's edges and text in state and collects into it.
    void BeginFrame(InputState& state);
    // Ends collection; copies held state and the pointer position into the state.
    void EndFrame();

    // Primary pointer pressed or released at a framebuffer position (origin bottom-left).
    void OnPointerButton(bool pressed, const Vector2& position);
    void OnPointerMove(const Vector2& position);
    // A key by its KeyCode number (KeyCode::None for keys the game has no code for).
    void OnKey(int keyCode, KeyAction action);
    // A typed character as a Unicode code point.
    void OnCharacter(std::uint32_t codepoint);
    // The window lost the focus: its release events go elsewhere, so the pointer and every key
    // count as let go from the next frame on (a finger held while switching away steers no more).
    void ReleaseAll();

    // Converts window units (origin top-left, y down) to framebuffer pixels (origin bottom-left).
    static Vector2 WindowToFramebuffer(double x, double y, int windowWidth, int windowHeight,
                                       int framebufferWidth, int framebufferHeight);

private:
    InputState* _state = nullptr;
    Vector2 _pointerPosition;
    bool _pointerHeld = false;
    bool _releasePending = false;  // keys held in the state are let go at the next frame
};

}  // namespace Engine
