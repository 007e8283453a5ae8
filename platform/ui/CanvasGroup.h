#pragma once

#include "platform/tween/FadeTarget.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

class GameObject;

// Fades and gates a whole branch of the UI. Down the tree, alpha multiplies and interactable and
// blocksRaycasts are ANDed with the groups above, up to and including the nearest group that sets
// ignoreParentGroups. blocksRaycasts false makes the branch transparent to taps (they reach what
// is behind); interactable false leaves it hittable but disables its buttons and text inputs.
class CanvasGroup final : public UiBehaviour, public IFadeTarget {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    template <class V>
    void Describe(V& v) {
        v.Field("alpha", alpha);
        v.Field("interactable", interactable);
        v.Field("blocksRaycasts", blocksRaycasts);
        v.Field("ignoreParentGroups", ignoreParentGroups);
    }

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    // Whether the groups on object and its ancestors allow interaction right now (read from the
    // groups themselves, not the last layout pass, so a group changed this frame counts at once).
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace Engine
