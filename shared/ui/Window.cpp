/*
 * Drives a window's fade from one number, _animationTimer: Open and Close set the opened flag and
 * the timer's starting point, and Update moves the timer up or down each frame and clamps it into
 * the canvas group's alpha. Delays are timer values outside 0 to 1, which take time to come back
 * into range. Pop-ups opened through Open also sit in one stack shared by all windows, the latest
 * on top.
 */
#include "shared/ui/Window.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiLayout.h"
#include "shared/ui/HudHiddenSetting.h"

namespace Scripts::UI {

void Window::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
    if (openOnStart)
        _isOpened = true;
}

std::vector<Engine::Handle<Window>>& Window::OpenPopUps() {
    static std::vector<Engine::Handle<Window>> stack;
    return stack;
}

Window* Window::TopPopUp() {
    auto& stack = OpenPopUps();
    while (!stack.empty() && !stack.back().Get())
        stack.pop_back();
    return stack.empty() ? nullptr : stack.back().Get();
}

bool Window::IsModalAt(Engine::Vector2 screenPoint) {
    const Engine::World* world = Engine::World::Current();
    if (!world || !TopPopUp())
        return false;
    Engine::GameObject* hit = Engine::UiLayout::Raycast(*world, screenPoint);
    // The object hit may be a child of the window, so its ancestors are searched too. A pop-up
    // that is already closing does not count, even while it is still fading.
    for (Engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (const Window* window = t->gameObject().GetComponent<Window>();
            window && window->popUp && window->IsOpened())
            return true;
    return false;
}

void Window::LeavePopUpStack() {
    auto& stack = OpenPopUps();
    std::erase_if(stack, [this](const Engine::Handle<Window>& w) { return !w.Get() || w.Get() == this; });
}

void Window::OnDestroy() {
    LeavePopUpStack();
}

void Window::Open() {
    if (popUp) {
        // Leaving first keeps one entry per window and moves a reopened one to the top.
        LeavePopUpStack();
        OpenPopUps().emplace_back(this);
    }
    _canvasGroup->interactable = true;
    _canvasGroup->blocksRaycasts = true;
    _isOpened = true;
    _animationTimer = 0.0f;
    AnnounceState();
    Opened.Raise();
}

void Window::Open(float delay) {
    if (popUp) {
        LeavePopUpStack();
        OpenPopUps().emplace_back(this);
    }
    _isOpened = true;
    // With a delay of 0.5 s the timer starts at -1.5: alpha stays 0 until the timer passes 0 after
    // 0.5 s, and reaches 1 about 0.33 s later.
    _animationTimer = -_animationSpeed * delay;
    AnnounceState();
}

void Window::Close() {
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
    if (popUp)
        LeavePopUpStack();
    _isOpened = false;
    // From full opacity when shown; a hidden or fading window keeps where it is.
    _animationTimer = std::min(_animationTimer, 1.0f);
    AnnounceState();
    Closed.Raise();
}

void Window::Close(float delay) {
    const bool shown = _animationTimer > 0.0f;
    Close();
    // With a delay of 1 s the timer starts at 4, so alpha stays 1 until the timer has fallen to 1
    // a second later.
    if (shown)
        _animationTimer = 1.0f + _animationSpeed * delay;
}

void Window::Update() {
    _animationTimer += Engine::Time::unscaledDeltaTime() * (_isOpened ? _animationSpeed : -_animationSpeed);
    const float alpha = std::clamp(_animationTimer, 0.0f, 1.0f);
    _canvasGroup->SetAlpha(alpha);
    // This is where a window opened with a delay becomes interactable. The exact comparison works
    // because clamp returns the bound itself once the timer is past it.
    if (_isOpened && !_canvasGroup->interactable && alpha == 1.0f) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
    // Comes after the fade so that it wins. Only alpha is overridden: the timer goes on, and the
    // window shows again at its current fade once the setting is off.
    if (HudHiddenSetting::IsHidden())
        _canvasGroup->SetAlpha(0.0f);
}

namespace {
Engine::Event<const Window&>& OpenStateChangedEvent() {
    static Engine::Event<const Window&> event;
    return event;
}
}  // namespace

Engine::EventView<const Window&> Window::OpenStateChanged() {
    return OpenStateChangedEvent();
}

void Window::AnnounceState() const {
    OpenStateChangedEvent().Raise(*this);
}

}  // namespace Scripts::UI
