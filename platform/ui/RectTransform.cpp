#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"

namespace Engine {

void RectTransform::SetSizeDelta(Vector2 value) {
    // An element the latest pass did not read is counted as any other change.
    if (!transform().IsLaidOutNow()) {
        sizeDelta = value;
        return;
    }
    if (sizeDelta.Change(value))
        LayoutVersion::MarkDirty(&transform(), true);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (!transform().IsLaidOutNow()) {
        anchoredPosition = value;
        return;
    }
    // A layout group reads its children's sizes, not their positions: the element alone.
    if (anchoredPosition.Change(value))
        LayoutVersion::MarkDirty(&transform(), false);
}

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
