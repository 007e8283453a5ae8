/*
 * Turns a running clock into the hand's place and size: Update adds unscaled time while the window
 * is open, and Pose maps the total onto a repeating press, slide and rest. Opening the window sets
 * the clock back to zero, so each showing begins with a press.
 */
#include "localisation/tutorial/TutorialHandView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "shared/ui/Window.h"

namespace Scripts::Tutorial {

void TutorialHandView::Awake() {
    _rect = GetComponent<Engine::RectTransform>();
    _window = GetComponentInParent<UI::Window>();
    if (_window)
        _connections.Add(_window->Opened, [this] {
            _seconds = 0.0f;
            Pose(0.0f);
        });
    Pose(0.0f);
}

void TutorialHandView::OnDestroy() {
    _connections.Clear();
}

void TutorialHandView::Update() {
    if (_window && !_window->IsOpened())
        return;
    _seconds += Engine::Time::unscaledDeltaTime();
    Pose(_seconds);
}

void TutorialHandView::Pose(float seconds) {
    if (!_rect)
        return;
    const float loop = pressTime + moveTime + restTime;
    // With the default times a loop lasts 1.65 seconds, so 2.0 wraps to 0.35, which is 0.1 seconds
    // into the slide.
    const float t = loop > 0.0f ? std::fmod(std::max(0.0f, seconds), loop) : 0.0f;
    float along = 0.0f;
    float scale = pressScale;
    if (t < pressTime) {
        // Going down: from full size to pressed.
        const float s = pressTime > 0.0f ? t / pressTime : 1.0f;
        scale = 1.0f + (pressScale - 1.0f) * s;
    } else if (t < pressTime + moveTime) {
        // No division by zero here: with a moveTime of zero the branch condition cannot hold.
        const float s = (t - pressTime) / moveTime;
        // Smoothstep eases both ends of the slide: s = 0.25 gives about 0.16 of the way.
        along = s * s * (3.0f - 2.0f * s);
    } else {
        along = 1.0f;
        scale = 1.0f;  // lifted at the end of the slide
    }
    const Engine::InputDevice device = Engine::Input::lastDevice();
    if (device == Engine::InputDevice::Keyboard || device == Engine::InputDevice::Gamepad)
        scale = 0.0f;
    _rect->anchoredPosition = from + (to - from) * along;
    transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Scripts::Tutorial
