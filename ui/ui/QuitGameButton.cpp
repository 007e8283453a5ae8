#include "ui/ui/QuitGameButton.h"

#include "platform/app/IApplication.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Button.h"

namespace Scripts::UI {

void QuitGameButton::Awake() {
    _button = GetComponent<Engine::Button>();
    if (_button)
        _clickId = _button->onClick.Add([this] { OnButtonClicked(); });
}

void QuitGameButton::OnDestroy() {
    if (_button)
        _button->onClick.Remove(_clickId);
}

void QuitGameButton::OnButtonClicked() {
    Engine::Device::Application().Quit();
}

}  // namespace Scripts::UI
