#include "platform/ui/RectTransform.h"

namespace Engine {

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * _parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * _parentSize.y;
}

void RectTransform::PlaceAtAnchor(Vector2 anchor, Vector2 size, Vector2 anchoredPos) {
    anchorMin = anchor;
    anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = anchoredPos;
}

}  // namespace Engine
