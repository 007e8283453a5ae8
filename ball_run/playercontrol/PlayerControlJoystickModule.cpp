#include "ball_run/playercontrol/PlayerControlJoystickModule.h"

#include <cmath>

#include "platform/input/Input.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::PlayerControl {

using Engine::Input;
using Engine::Vector3;

void PlayerControlJoystickModule::Tick() {
    if (Input::GetMouseButtonDown(0)) {
        _onJoystickStarted.Raise(Vector3::Zero());
        // Started from beyond the range (the resting knob is (0, -1)), a drag would have to come
        // back to the circle before it turned the ball: the first press of every stage would
        // barely steer. So a press starts from the knob brought into range.
        _startJoystickVector = KnobInRange(_joystickVector, Range());
        _previousTouchPosition = Input::mousePosition();
    } else if (Input::GetMouseButton(0)) {
        // Measured from where the press began, so the knob follows the finger without drift.
        const float height = static_cast<float>(Engine::Screen::height());
        const Vector3 moved = Input::mousePosition() - _previousTouchPosition;
        _joystickVector = height > 0.0f ? _startJoystickVector + moved / height : _startJoystickVector;
        const float size = Range();
        if (!(size > 0.0f)) {
            // A joystick without range has nothing to report as a fraction of it.
            _joystickVector = Vector3::Zero();
            _onJoystick.Raise(Vector3::Zero());
            return;
        }
        _joystickVector = KnobInRange(_joystickVector, size);
        _onJoystick.Raise(_joystickVector / size);
    } else if (Input::GetMouseButtonUp(0)) {
        _onJoystickEnded.Raise(Vector3::Zero());
        _previousTouchPosition = Input::mousePosition();
    }
}

void PlayerControlJoystickModule::Hold() {
    if (!Input::GetMouseButton(0))
        return;
    _startJoystickVector = KnobInRange(_joystickVector, Range());
    _previousTouchPosition = Input::mousePosition();
}

Vector3 PlayerControlJoystickModule::KnobInRange(const Vector3& knob, float size) {
    if (!(size > 0.0f) || knob.SqrMagnitude() < size * size)
        return knob;
    return knob.Normalized() * size;
}

float PlayerControlJoystickModule::Range() const {
    // The steering assist shortens the range: a shorter slide turns the ball as far.
    return _config.joystickSize * Assists::AssistSettings::SteeringRangeFactor();
}

void PlayerControlJoystickModule::Turn(float degrees) {
    const float size = Range();
    if (!(size > 0.0f))
        return;
    Vector3 knob = KnobInRange(_joystickVector, size);
    if (knob.SqrMagnitude() <= 1e-10f)
        knob = kRestingKnob;  // a knob in the centre has no direction to turn from
    const float radians = degrees * 0.017453292f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    _joystickVector = Vector3{knob.x * c - knob.y * s, knob.x * s + knob.y * c, 0.0f}.Normalized() * size;
    _startJoystickVector = _joystickVector;
    _onJoystick.Raise(_joystickVector / size);
}

void PlayerControlJoystickModule::ResetJoystickVector() {
    _joystickVector = kRestingKnob;
    _startJoystickVector = kRestingKnob;
    // A press held through the reset steers from here on, not from where it began.
    _previousTouchPosition = Input::mousePosition();
}

}  // namespace Scripts::PlayerControl
