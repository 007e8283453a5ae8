#include "ball_run/playercontrol/PlayerControlJoystickModule.h"

#include "platform/input/Input.h"

namespace Scripts::PlayerControl {

using Engine::Input;
using Engine::Vector3;

void PlayerControlJoystickModule::Tick() {
    if (Input::GetMouseButtonDown(0)) {
        _onJoystickStarted.Raise(Vector3::Zero());
        _startJoystickVector = _joystickVector;
        _previousTouchPosition = Input::mousePosition();
    } else if (Input::GetMouseButton(0)) {
        // Measured from where the press began, so the knob follows the finger without drift.
        const float height = static_cast<float>(Engine::Screen::height());
        const Vector3 moved = Input::mousePosition() - _previousTouchPosition;
        _joystickVector = height > 0.0f ? _startJoystickVector + moved / height : _startJoystickVector;
        const float size = _config.joystickSize;
        if (!(size > 0.0f)) {
            // A joystick without range has nothing to report as a fraction of it.
            _joystickVector = Vector3::Zero();
            _onJoystick.Raise(Vector3::Zero());
            return;
        }
        if (_joystickVector.SqrMagnitude() >= size * size)
            _joystickVector = _joystickVector.Normalized() * size;
        _onJoystick.Raise(_joystickVector / size);
    } else if (Input::GetMouseButtonUp(0)) {
        _onJoystickEnded.Raise(Vector3::Zero());
        _previousTouchPosition = Input::mousePosition();
    }
}

void PlayerControlJoystickModule::ResetJoystickVector() {
    _joystickVector = kRestingKnob;
    _startJoystickVector = kRestingKnob;
}

}  // namespace Scripts::PlayerControl
