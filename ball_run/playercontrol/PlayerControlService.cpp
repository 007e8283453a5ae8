#include "ball_run/playercontrol/PlayerControlService.h"

#include "platform/input/Input.h"
#include "shared/ui/Window.h"

namespace Scripts::PlayerControl {

void PlayerControlService::Construct(PlayerControlConfig& config, Pause::IPauseService& pauseService,
                                     GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _pauseService = &pauseService;
    _playerControlsEnabled = true;
    _dragModule = std::make_unique<PlayerControlDragModule>(config);
    _joystickModule = std::make_unique<PlayerControlJoystickModule>(config);
    _keyboardModule = std::make_unique<PlayerControlKeyboardModule>(config, *_joystickModule);
    _connections.Add(playerLoop.OnUpdateTick(), [this] { CheckInput(); });
}

void PlayerControlService::CheckInput() {
    if (!_playerControlsEnabled)
        return;
    for (int key : _config->handledPhysicalButtons)
        if (Engine::Input::GetKeyDown(key))
            _onPhysicalButtonPressed.Raise(key);
    if (Engine::Input::GetMouseButtonDown(0)) {
        const Engine::Vector3 p = Engine::Input::mousePosition();
        _pressOnUi = UI::Window::IsModalAt({p.x, p.y});
    }
    const bool held = _pressOnUi || _pauseService->IsPlayHeld();
    if (_config->useJoystick) {
        if (held)
            _joystickModule->Hold();
        else
            _joystickModule->Tick();
    }
    // The keys steer nothing while play is held either.
    if (_config->useKeyboard && !_pauseService->IsPlayHeld())
        _keyboardModule->Tick();
    if (_config->useDrag) {
        if (held)
            _dragModule->Hold();
        else
            _dragModule->Tick();
    }
    if (!Engine::Input::GetMouseButton(0))
        _pressOnUi = false;
}

}  // namespace Scripts::PlayerControl
