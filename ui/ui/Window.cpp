/*
 * Fades a window through its CanvasGroup with one timer, which Update moves up while the window is
 * open and down while it is closed, in unscaled time. Alpha is the timer clamped to 0 to 1, so a
 * timer outside that range acts as a delay.
 */
#include "ui/ui/Window.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/trace/Trace.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ui/HudHiddenSetting.h"

namespace Scripts::UI {

void Window::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
    if (openOnStart)
        _isOpened = true;
}

void Window::Open() {
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
    _isOpened = true;
    _animationTimer = 0.0f;
    TraceState();
    Opened.Raise();
}

void Window::Open(float delay) {
    _isOpened = true;
    // At a speed of 4, a delay of 2 starts the timer at -8, which takes 2 s to reach 0.
    _animationTimer = -_animationSpeed * delay;
    TraceState();
}

void Window::Close() {
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    _isOpened = false;
    _animationTimer = 1.0f;
    TraceState();
    Closed.Raise();
}

void Window::Close(float delay) {
    Close();
    // Replaces the 1 set by Close, so the window stays opaque for the delay with its input already
    // off.
    _animationTimer = 1.0f + _animationSpeed * delay;
}

void Window::Update() {
    _animationTimer += Engine::Time::unscaledDeltaTime() * (_isOpened ? _animationSpeed : -_animationSpeed);
    const float alpha = std::clamp(_animationTimer, 0.0f, 1.0f);
    _canvasGroup->SetAlpha(alpha);
    // Covers opens that did not enable input themselves, such as the delayed one: input waits for
    // full opacity.
    if (_isOpened && !_canvasGroup->interactable && alpha == 1.0f) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
    if (HudHiddenSetting::IsHidden())
        _canvasGroup->SetAlpha(0.0f);
}

void Window::TraceState() const {
    Engine::TraceLine("window").Str("path", gameObject().Path()).Bool("open", _isOpened);
}

}  // namespace Scripts::UI
