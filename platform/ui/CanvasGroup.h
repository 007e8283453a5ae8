#pragma once

#include "platform/tween/FadeTarget.h"
#include "platform/ui/LayoutInput.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

class GameObject;

// Fades and gates a whole branch of the UI. Down the tree, alpha multiplies and interactable and
// blocksRaycasts are ANDed with the groups above, up to and including the nearest group that sets
// ignoreParentGroups. blocksRaycasts false makes the branch transparent to taps (they reach what
// is behind); interactable false leaves it hittable but disables its buttons and text inputs.
class CanvasGroup final : public UiBehaviour, public IFadeTarget {
public:
    // Written as plain values; every change is counted for the layout (LayoutInput).
    LayoutInput<float> alpha = 1.0f;
    LayoutInput<bool> interactable = true;
    LayoutInput<bool> blocksRaycasts = true;
    LayoutInput<bool> ignoreParentGroups = false;

    template <class V>
    void Describe(V& v) {
        v.Field("alpha", alpha.DataRef());
        v.Field("interactable", interactable.DataRef());
        v.Field("blocksRaycasts", blocksRaycasts.DataRef());
        v.Field("ignoreParentGroups", ignoreParentGroups.DataRef());
    }

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    // Whether the groups on object and its ancestors allow interaction right now (read from the
    // groups themselves, not the last layout pass, so a group changed this frame counts at once).
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace Engine
