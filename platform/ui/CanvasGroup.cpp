/*
 * Walks from an object up to the root and answers false at the first enabled group that is not
 * interactable.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            UiBehaviour* ui = c->AsUiBehaviour();
            if (!ui || !(ui->Kinds() & kCanvasGroup) || !ui->enabled())
                continue;
            const auto* group = static_cast<const CanvasGroup*>(ui);
            if (!group->interactable)
                return false;
            // Tested after interactable, so a group that ignores its parents can still block its
            // own branch.
            if (group->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

}  // namespace Engine
