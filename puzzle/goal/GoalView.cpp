/*
 * Keeps one goal's tally and redraws the badge from it: Initialize resets the tally, IncreaseCount
 * raises it, and both end in UpdateText.
 */
#include "puzzle/goal/GoalView.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::Goal {

void GoalView::Initialize(const GoalDefinition& definition) {
    def = definition;
    count = 0;
    if (tileImage && def.tile && def.tile->material)
        tileImage->color = def.tile->material->color;
    // The icon shows the kind's face as well, so goals differ in shape and not only in colour.
    if (tileImage && def.tile && def.tile->material && !def.tile->material->texture.empty())
        tileImage->sprite.path = def.tile->material->texture;
    UpdateText();
}

void GoalView::IncreaseCount() {
    // Further tiles of a met goal are ignored, so the number left stays at 0 and the tick does not
    // pop again.
    if (count == def.count)
        return;
    ++count;
    UpdateText();
    // Runs after UpdateText has switched the tick on; with reduced motion it simply appears at the
    // scale it has.
    if (IsReached() && reachedMark && !Assists::AssistSettings::ReduceMotion()) {
        Engine::Transform& tick = reachedMark->transform();
        tick.SetLocalScale(Engine::Vector3::Zero());
        Engine::Tweens::DOScale(tick, 1.0f, popDuration).SetEase(Engine::Ease::OutBack);
    }
}

void GoalView::UpdateText() {
    if (countText) {
        countText->SetText(std::to_string(def.count - count));
        // The number is hidden only where a tick can replace it; otherwise a met goal shows 0.
        if (reachedMark)
            countText->gameObject().SetActive(!IsReached());
    }
    if (reachedMark)
        reachedMark->SetActive(IsReached());
    if (panelImage)
        panelImage->color = IsReached() ? reachedPanelColor : _panelColor;
}

}  // namespace Scripts::Goal
