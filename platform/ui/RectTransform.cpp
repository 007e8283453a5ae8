/*
 * Writes anchors and sizes through LayoutInput, so real changes reach the layout.
 */
#include "platform/ui/RectTransform.h"

namespace Engine {

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 delta = sizeDelta;
    // Solves the size formula for sizeDelta: anchors spanning 0.5 of a 400 parent and size 250
    // give 250 - 200 = 50.
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMax->x - anchorMin->x) * _parentSize.x;
    else
        delta.y = size - (anchorMax->y - anchorMin->y) * _parentSize.y;
    sizeDelta = delta;
}

void RectTransform::PlaceAtAnchor(Vector2 anchor, Vector2 size, Vector2 anchoredPos) {
    anchorMin = anchor;
    anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = anchoredPos;
}

}  // namespace Engine
