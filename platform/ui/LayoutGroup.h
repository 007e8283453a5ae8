#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutInput.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

// Base of the groups that place their children (spawned widgets, rows of holders). During each
// layout pass, before the children are laid out, the group sets their RectTransforms in sibling
// order; inactive children and children without a RectTransform are skipped. A placed child is
// pinned to the group's upper-left corner (its anchors are overwritten), its pivot kept.
class LayoutGroup : public UiBehaviour {
public:
    // Written as plain values; every change is counted for the layout (LayoutInput).
    LayoutInput<RectOffset> padding;
    LayoutInput<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    // Places the children inside rect (the group's own rectangle, in its own space).
    virtual void ArrangeChildren(const Rect& rect) = 0;

protected:
    // Number of children that take part.
    int CountLayoutChildren() const;
    // Calls f on every child that takes part, in sibling order.
    template <class F>
    void ForEachLayoutChild(F&& f) const {
        for (const Transform* child : transform().children())
            if (child->gameObject().activeSelf())
                if (RectTransform* rt = child->gameObject().GetComponent<RectTransform>())
                    f(*rt);
    }
    // Sets child to the box whose upper-left corner is offset (x right, y down) from the group's
    // upper-left corner.
    static void PlaceChild(RectTransform& child, Vector2 offsetFromTopLeft, Vector2 size);
};

}  // namespace Engine
