#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiNode.h"

namespace Engine {

// Fills the geometry of a draw item for a rectangle given in an element's own space.
inline void PlaceDrawItem(UiDrawItem& item, const UiNode& node, const Rect& local) {
    const Vector2 pivot = node.toScreen.Apply({0.0f, 0.0f});
    const Vector2 scale = node.toScreen.AxisScale();
    item.pivot = pivot;
    item.rotation = node.toScreen.RotationDegrees();
    item.rect = {pivot.x + local.x * scale.x, pivot.y + local.y * scale.y, local.width * scale.x,
                 local.height * scale.y};
}

}  // namespace Engine
