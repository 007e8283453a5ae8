/*
 * Counts and places children for the concrete layout groups.
 */
#include "platform/ui/LayoutGroup.h"

namespace Engine {
int LayoutGroup::CountLayoutChildren() const {
    int n = 0;
    ForEachLayoutChild([&n](RectTransform&) { ++n; });
    return n;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 offset, Vector2 size) {
    // Offsets run down but anchored positions run up, hence the minus: offset 10, height 40, pivot
    // 0.5 gives -(10 + 20) = -30.
    child.PlaceAtAnchor({0.0f, 1.0f}, size,
                        {offset.x + child.pivot->x * size.x, -(offset.y + (1.0f - child.pivot->y) * size.y)});
}

}  // namespace Engine
