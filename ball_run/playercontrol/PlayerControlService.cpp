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
    // The countdown before play goes on lets the finger steer: the tube shows, and a player who
    // slides toward the gap as soon as a card closes has the ball there when it rolls. Any other
    // reason holds the knob where it is.
    const bool steeringHeld = _pauseService->IsSteeringHeld();
    const bool held = _pressOnUi || steeringHeld;
    if (_config->useJoystick) {
        if (held)
            _joystickModule->Hold();
        else
            _joystickModule->Tick();
    }
    // Nor do the keys.
    if (_config->useKeyboard && !steeringHeld)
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
