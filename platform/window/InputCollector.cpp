/*
 * Gathers window callbacks into one InputState per frame. BeginFrame points _state at the caller's
 * object, the On... callbacks write into it, and EndFrame copies the pointer's state over and
 * drops the pointer, so the object must live until then. Outside that span keys and characters are
 * ignored, while the pointer's position and button are still tracked in members and reach the next
 * frame.
 */
#include "platform/window/InputCollector.h"

#include <algorithm>

namespace Engine {
namespace {

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example 0x20AC gives E2 82 AC: the top 4 bits, then two groups of 6. Values of
        // 0x110000 and above match no branch and append nothing.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

void InputCollector::BeginFrame(InputState& state) {
    state.BeginFrame();
    // Carries out a ReleaseAll that came between frames, when there was no state to clear.
    if (_releasePending) {
        state.keysHeld.clear();
        _releasePending = false;
    }
    _state = &state;
}

void InputCollector::ReleaseAll() {
    _pointerHeld = false;
    if (_state)
        _state->keysHeld.clear();
    else
        _releasePending = true;
}

void InputCollector::EndFrame() {
    if (!_state)
        return;
    // Held state is copied only here, so a press and release within one frame leave pointerHeld
    // false while both edges are set.
    _state->pointerHeld = _pointerHeld;
    _state->pointerPosition = _pointerPosition;
    _state = nullptr;
}

void InputCollector::OnPointerButton(bool pressed, const Vector2& position) {
    _pointerPosition = position;
    // A repeated report of the same button state updates the position but raises no second edge.
    // This also drops a late release after ReleaseAll.
    if (pressed == _pointerHeld)
        return;
    _pointerHeld = pressed;
    if (!_state)
        return;
    // A press and a release inside one frame both show: a quick tap is not lost.
    if (pressed) {
        _state->pointerDown = true;
        _state->deviceUsed = InputDevice::Mouse;
    } else {
        _state->pointerUp = true;
    }
}

void InputCollector::OnPointerMove(const Vector2& position) {
    _pointerPosition = position;
}

void InputCollector::OnKey(int keyCode, KeyAction action) {
    if (!_state)
        return;
    InputState& state = *_state;
    if (action != KeyAction::Release) {
        // Editing keys repeat inside a text field, so they reach the typed text on repeats too.
        if (keyCode == KeyCode::Backspace)
            state.typedText += '\b';
        if (keyCode == KeyCode::Return || keyCode == KeyCode::KeypadEnter)
            state.typedText += '\n';
    }
    // Checked after the typed text, so that a key without a code is never recorded as pressed or
    // held.
    if (keyCode == KeyCode::None)
        return;
    if (action == KeyAction::Press) {
        state.keysDown.push_back(keyCode);
        // A modifier alone (the Alt of Alt+Enter) does not make a mouse player a keyboard one.
        if (keyCode < KeyCode::RightShift || keyCode > KeyCode::LeftAlt)
            state.deviceUsed = InputDevice::Keyboard;
        if (!state.GetKey(keyCode))
            state.keysHeld.push_back(keyCode);
    } else if (action == KeyAction::Release) {
        state.keysHeld.erase(std::remove(state.keysHeld.begin(), state.keysHeld.end(), keyCode),
                             state.keysHeld.end());
    }
}

void InputCollector::OnCharacter(std::uint32_t codepoint) {
    if (_state)
        AppendUtf8(_state->typedText, codepoint);
}

Vector2 InputCollector::WindowToFramebuffer(double x, double y, int windowWidth, int windowHeight,
                                            int framebufferWidth, int framebufferHeight) {
    const double sx = windowWidth > 0 ? static_cast<double>(framebufferWidth) / windowWidth : 1.0;
    const double sy = windowHeight > 0 ? static_cast<double>(framebufferHeight) / windowHeight : 1.0;
    // Scales first, then flips y. With a 540x960 window and a 1080x1920 framebuffer, the point
    // (100, 240) becomes (200, 1920 - 480) = (200, 1440). A window side of zero falls back to a
    // scale of 1, avoiding a division by zero.
    return {static_cast<float>(x * sx), static_cast<float>(framebufferHeight - y * sy)};
}

}  // namespace Engine
