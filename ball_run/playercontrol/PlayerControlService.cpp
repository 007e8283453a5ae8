#include "ball_run/playercontrol/PlayerControlService.h"

#include "platform/input/Input.h"

namespace Scripts::PlayerControl {

void PlayerControlService::Construct(PlayerControlConfig& config, GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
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
    if (_config->useJoystick)
        _joystickModule->Tick();
    if (_config->useKeyboard)
        _keyboardModule->Tick();
    if (_config->useDrag)
        _dragModule->Tick();
}

}  // namespace Scripts::PlayerControl
