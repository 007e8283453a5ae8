#include "ui/ui/QuitGameButton.h"

#include "platform/app/IApplication.h"
#include "platform/runtime/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Scripts::UI {

void QuitGameButton::Awake() {
    // A page opened with nothing behind it cannot be left from inside: no button that does nothing.
    if (!Engine::Device::Application().CanQuit()) {
        gameObject().SetActive(false);
        return;
    }
    _button = GetComponent<Engine::Button>();
    if (_button)
        _connections.Add(_button->onClick, [this] { OnButtonClicked(); });
}

void QuitGameButton::OnDestroy() {
    _connections.Clear();
}

void QuitGameButton::OnButtonClicked() {
    Engine::Device::Application().Quit();
}

}  // namespace Scripts::UI
