/*
 * Looks up the button and the enclosing window once in Awake, then routes each click to that
 * window's Close.
 */
#include "ui/ui/WindowCloseButton.h"

#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void WindowCloseButton::Awake() {
    _button = GetComponent<Engine::Button>();
    // May find no window, so OnClick tests the pointer first.
    _parentWindow = GetComponentInParent<Window>();
    if (_button)
        _connections.Add(_button->onClick, [this] { OnClick(); });
}

void WindowCloseButton::OnDestroy() {
    _connections.Clear();
}

void WindowCloseButton::OnClick() {
    // Closing a closed window would restart its fade-out.
    if (_parentWindow && _parentWindow->IsOpened())
        _parentWindow->Close();
}

}  // namespace Scripts::UI
