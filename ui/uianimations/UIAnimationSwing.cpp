/*
 * Sets the z rotation from a sine of game time, so elements with equal settings swing in step.
 */
#include "ui/uianimations/UIAnimationSwing.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace Scripts::UIAnimations {

void UIAnimationSwing::Update() {
    const float angle = swingMagnitude * std::sin(Engine::Time::time() * swingFrequency);
    _transformCached->SetLocalRotation(Engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

}  // namespace Scripts::UIAnimations
