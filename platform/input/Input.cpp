/*
 * Keeps one process-wide input and screen state behind static functions, so the game's reads and
 * the feeder's writes meet in the same place. A frame is fed in order: BeginFrame drops the old
 * presses and remembers whether the pointer was held, then SetPointer works out the edges against
 * that memory, while PressKey and AddText add to this frame's key and text lists. Held keys, the
 * last device and the screen's size outlive the frame.
 */
#include "platform/input/Input.h"

#include <cmath>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {
struct State {
    bool held = false;
    bool wasHeld = false;
    bool down = false;
    bool up = false;
    Vector3 position;
    std::vector<int> keysDown;
    std::vector<int> keysHeld;
    std::string text;
    bool multiTouch = true;
    InputDevice device = InputDevice::Touch;
    int width = 1080;
    int height = 1920;
    ScreenInsets insets;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().up;
}
Vector3 Input::mousePosition() {
    return S().position;
}
bool Input::GetKeyDown(int key) {
    const auto& k = S().keysDown;
    return std::find(k.begin(), k.end(), key) != k.end();
}
bool Input::GetKey(int key) {
    const auto& k = S().keysHeld;
    return std::find(k.begin(), k.end(), key) != k.end();
}
const std::string& Input::inputString() {
    return S().text;
}
InputDevice Input::lastDevice() {
    return S().device;
}
void Input::SetLastDevice(InputDevice device) {
    S().device = device;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

void Input::BeginFrame() {
    S().keysDown.clear();
    S().text.clear();
    S().wasHeld = S().held;
    S().down = false;
    S().up = false;
}

void Input::SetPointer(bool held, float x, float y) {
    State& s = S();
    s.held = held;
    s.position = {x, y, 0.0f};
    // Both edges compare with wasHeld, which this call leaves alone, so the last call in a frame
    // decides them: after a frame with the pointer up, true and then false leaves neither set.
    s.down = held && !s.wasHeld;
    s.up = !held && s.wasHeld;
}

void Input::PressKey(int key) {
    S().keysDown.push_back(key);
}
void Input::SetHeldKeys(const std::vector<int>& keys) {
    S().keysHeld.assign(keys.begin(), keys.end());
}
void Input::SetKeyHeld(int key, bool held) {
    auto& k = S().keysHeld;
    const auto at = std::find(k.begin(), k.end(), key);
    // Pressing a key that is already held adds no second entry, and releasing one that is not held
    // changes nothing.
    if (held && at == k.end())
        k.push_back(key);
    else if (!held && at != k.end())
        k.erase(at);
}
void Input::AddText(const std::string& utf8) {
    S().text += utf8;
}

void Input::Reset() {
    // The size and insets describe the screen rather than the play, so they are carried over into
    // the fresh State.
    const int w = S().width;
    const int h = S().height;
    const ScreenInsets insets = S().insets;
    S() = State{};
    S().width = w;
    S().height = h;
    S().insets = insets;
}

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
}
ScreenInsets Screen::safeInsets() {
    return S().insets;
}
void Screen::SetSafeInsets(ScreenInsets insets) {
    const auto clean = [](float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; };
    insets = {clean(insets.left), clean(insets.bottom), clean(insets.right), clean(insets.top)};
    // On a screen 1080 wide, insets of 600 and 479 add up to 1079 and both are dropped, while 600
    // and 478 stay.
    if (insets.left + insets.right >= static_cast<float>(S().width) - 1.0f)
        insets.left = insets.right = 0.0f;
    if (insets.bottom + insets.top >= static_cast<float>(S().height) - 1.0f)
        insets.bottom = insets.top = 0.0f;
    S().insets = insets;
}

}  // namespace Engine
