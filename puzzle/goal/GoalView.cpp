#include "puzzle/goal/GoalView.h"

#include <string>

namespace Scripts::Goal {

void GoalView::Initialize(const GoalDefinition& definition) {
    def = definition;
    count = 0;
    if (tileImage && def.tile && def.tile->material)
        tileImage->color = def.tile->material->color;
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
