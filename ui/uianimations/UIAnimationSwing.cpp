#include "ui/uianimations/UIAnimationSwing.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/UiBehaviour.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::UIAnimations {

void UIAnimationSwing::Awake() {
    _transformCached = &transform();
    for (const auto& c : gameObject().components())
        if (const Engine::UiBehaviour* ui = c->AsUiBehaviour()) {
            _element = ui;
            break;
        }
}

void UIAnimationSwing::Update() {
    // Under a closed window (laid out fully transparent) there is nothing to see: the swing holds,
    // so it does not send the layout over its element every frame. The angle comes from the game
    // time, so the first frame it shows again has it right.
    if (_element && _element->IsLaidOut() && _element->node().alpha <= 0.0f)
        return;
    // Reduced motion: the element stands upright.
    const float angle = Assists::AssistSettings::ReduceMotion()
                            ? 0.0f
                            : swingMagnitude * std::sin(Engine::Time::time() * swingFrequency);
    _transformCached->SetLocalRotation(Engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

}  // namespace Scripts::UIAnimations
