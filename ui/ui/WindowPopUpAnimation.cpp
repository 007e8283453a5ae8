/*
 * Slides an element between its resting place and a point below it. The window's Opened and Closed
 * events only choose the direction and reset the timer; Update then moves the timer, where 1 is at
 * rest and 0 is fully lowered, until it reaches its end.
 */
#include "ui/ui/WindowPopUpAnimation.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void WindowPopUpAnimation::Awake() {
    _transformCached = &transform();
    _parentWindow = GetComponentInParent<Window>();
    // Later offsets start from this position, so they do not accumulate from frame to frame.
    _startingLocalPosition = _transformCached->localPosition();
    if (Window* window = _parentWindow.Get()) {
        _connections.Add(window->Opened, [this] { OnOpened(); });
        _connections.Add(window->Closed, [this] { OnClosed(); });
    }
}

void WindowPopUpAnimation::OnDestroy() {
    _connections.Clear();
}

void WindowPopUpAnimation::OnOpened() {
    _animating = true;
    _showing = true;
    _animationTimer = 0.0f;
}

void WindowPopUpAnimation::OnClosed() {
    _animating = true;
    _showing = false;
    _animationTimer = 1.0f;
}

void WindowPopUpAnimation::Update() {
    if (!_animating)
        return;
    const float direction = _showing ? 1.0f : -1.0f;
    // Real time, as the window's fade: pop-ups mostly open over a paused game, and would stand
    // half-way otherwise.
    _animationTimer = std::clamp(
        _animationTimer + Engine::Time::unscaledDeltaTime() * _animationSpeed * direction, 0.0f, 1.0f);
    // At timer 0.25 the element sits 30 * 0.75 = 22.5 units below rest.
    _transformCached->SetLocalPosition(_startingLocalPosition +
                                       Engine::Vector3{0.0f, -1.0f, 0.0f} *
                                           (_positionDisplacement * (1.0f - _animationTimer)));
    // Exact comparison works because clamp returns the bounds themselves.
    if ((_showing && _animationTimer == 1.0f) || (!_showing && _animationTimer == 0.0f))
        _animating = false;
}

}  // namespace Scripts::UI
