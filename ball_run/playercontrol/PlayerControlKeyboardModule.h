#pragma once

#include "ball_run/playercontrol/PlayerControlConfig.h"

namespace Scripts::PlayerControl {

class PlayerControlJoystickModule;

// Steering keys on a desktop: while a left or right key is held (and the pointer is not), the
// joystick's knob turns round its circle at keyboardTurnSpeed, and the joystick reports it as a
// press would. So the ball follows the keys exactly as it follows a finger, through one path.
class PlayerControlKeyboardModule final {
public:
    PlayerControlKeyboardModule(const PlayerControlConfig& config, PlayerControlJoystickModule& joystick)
        : _config(config), _joystick(joystick) {}

    // Reads the keys once.
    void Tick();
    // -1 while only a left key is held, 1 while only a right key is, else 0.
    int Direction() const;

private:
    const PlayerControlConfig& _config;
    PlayerControlJoystickModule& _joystick;
};

}  // namespace Scripts::PlayerControl
