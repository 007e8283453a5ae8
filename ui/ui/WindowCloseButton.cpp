#include "ui/ui/WindowCloseButton.h"

#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void WindowCloseButton::Awake() {
    _button = GetComponent<Engine::Button>();
    _parentWindow = GetComponentInParent<Window>();
    if (_button)
        _clickId = _button->onClick.Add([this] { OnClick(); });
}

void WindowCloseButton::OnDestroy() {
    if (_button && _clickId != 0)
        _button->onClick.Remove(_clickId);
    _clickId = 0;
}

void WindowCloseButton::OnClick() {
    // Closing a closed window would restart its fade-out.
    if (_parentWindow && _parentWindow->IsOpened())
        _parentWindow->Close();
}

}  // namespace Scripts::UI
