#pragma once

#include <memory>

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "ball_run/playercontrol/PlayerControlDragModule.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "ball_run/playercontrol/PlayerControlKeyboardModule.h"
#include "frame/gameloop/IPlayerLoop.h"

namespace Scripts::PlayerControl {

class PlayerControlService final : public IPlayerControlService {
public:
    Engine::EventView<int> OnPhysicalButtonPressed() override { return _onPhysicalButtonPressed; }
    PlayerControlDragModule& DragModule() override { return *_dragModule; }
    PlayerControlJoystickModule& JoystickModule() override { return *_joystickModule; }
    PlayerControlKeyboardModule& KeyboardModule() { return *_keyboardModule; }
    bool PlayerControlsEnabled() const override { return _playerControlsEnabled; }

    void Construct(PlayerControlConfig& config, GameLoop::IPlayerLoop& playerLoop);
    // Every frame: handled keys, then the joystick, the steering keys, then the drag.
    void CheckInput();
    void SetPlayerControlsEnabled(bool enabled) { _playerControlsEnabled = enabled; }

private:
    Engine::Event<int> _onPhysicalButtonPressed;
    PlayerControlConfig* _config = nullptr;
    std::unique_ptr<PlayerControlDragModule> _dragModule;
    std::unique_ptr<PlayerControlJoystickModule> _joystickModule;
    std::unique_ptr<PlayerControlKeyboardModule> _keyboardModule;
    bool _playerControlsEnabled = false;
    Engine::Connections _connections;
};

}  // namespace Scripts::PlayerControl
