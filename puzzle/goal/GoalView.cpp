#include "puzzle/goal/GoalView.h"

#include <string>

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
    if (count == def.count)
        return;
    ++count;
    UpdateText();
}

void GoalView::UpdateText() {
    if (countText)
        countText->SetText(std::to_string(def.count - count));
}

}  // namespace Scripts::Goal
