#pragma once

#include <memory>

#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/playercontrol/PlayerControlConfig.h"
#include "ball_run/playercontrol/PlayerControlDragModule.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "ball_run/playercontrol/PlayerControlKeyboardModule.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/pause/IPauseService.h"

namespace Scripts::PlayerControl {

class PlayerControlService final : public IPlayerControlService {
public:
    Engine::EventView<int> OnPhysicalButtonPressed() override { return _onPhysicalButtonPressed; }
    PlayerControlDragModule& DragModule() override { return *_dragModule; }
    PlayerControlJoystickModule& JoystickModule() override { return *_joystickModule; }
    PlayerControlKeyboardModule& KeyboardModule() { return *_keyboardModule; }
    bool PlayerControlsEnabled() const override { return _playerControlsEnabled; }

    void Construct(PlayerControlConfig& config, Pause::IPauseService& pauseService,
                   GameLoop::IPlayerLoop& playerLoop);
    // Every frame: handled keys, then the joystick, the steering keys, then the drag. The keys are read
    // whatever happens (the back key answers a window); the pointer steers nothing while play is held or
    // while the press is one that landed on a pop-up.
    void CheckInput();
    void SetPlayerControlsEnabled(bool enabled) { _playerControlsEnabled = enabled; }

private:
    Engine::Event<int> _onPhysicalButtonPressed;
    PlayerControlConfig* _config = nullptr;
    std::unique_ptr<PlayerControlDragModule> _dragModule;
    std::unique_ptr<PlayerControlJoystickModule> _joystickModule;
    std::unique_ptr<PlayerControlKeyboardModule> _keyboardModule;
    Pause::IPauseService* _pauseService = nullptr;
    bool _playerControlsEnabled = false;
    // The press going on began on a pop-up or its backdrop.
    bool _pressOnUi = false;
    // Destroyed before the modules and the event, since members go in reverse order of
    // declaration.
    Engine::Connections _connections;
};

}  // namespace Scripts::PlayerControl
