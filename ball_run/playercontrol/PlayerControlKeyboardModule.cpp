#include "ball_run/playercontrol/PlayerControlKeyboardModule.h"

#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Scripts::PlayerControl {

using Engine::Input;

namespace {
bool AnyHeld(const std::vector<int>& keys) {
    for (int key : keys)
        if (Input::GetKey(key))
            return true;
    return false;
}
}  // namespace

int PlayerControlKeyboardModule::Direction() const {
    return (AnyHeld(_config.keyboardRightKeys) ? 1 : 0) - (AnyHeld(_config.keyboardLeftKeys) ? 1 : 0);
}

void PlayerControlKeyboardModule::Tick() {
    // A finger on the screen steers by itself: the keys wait until it lets go.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0))
        return;
    const int direction = Direction();
    if (direction == 0)
        return;
    // Game time, so a frozen or slowed game turns the knob no more than it moves the ball.
    _joystick.Turn(static_cast<float>(direction) * _config.keyboardTurnSpeed * Engine::Time::deltaTime());
}

}  // namespace Scripts::PlayerControl
