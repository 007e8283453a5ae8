/*
 * Answers geometry questions from the node that the latest layout pass stored in the element.
 * Nothing here starts a pass, so answers are as old as that node, and an element that passes no
 * longer reach keeps its last values until IsLaidOut() tells them apart.
 */
#include "platform/ui/UiBehaviour.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace Engine {

// Kinds() keeps this result, so a first call from a base constructor would store too few bits for
// good: dynamic_cast sees only the part of the object built so far.
unsigned UiBehaviour::FindKinds() const {
    unsigned kinds = 0;
    if (dynamic_cast<const RectTransform*>(this))
        kinds |= kRectTransform;
    if (dynamic_cast<const CanvasGroup*>(this))
        kinds |= kCanvasGroup;
    if (dynamic_cast<const Graphic*>(this))
        kinds |= kGraphic;
    if (dynamic_cast<const LayoutGroup*>(this))
        kinds |= kLayoutGroup;
    return kinds;
}

Rect UiBehaviour::GetWorldRect() const {
    const Rect& r = _node.localRect;
    const Vector2 corners[4] = {
        _node.toScreen.Apply({r.xMin(), r.yMin()}), _node.toScreen.Apply({r.xMax(), r.yMin()}),
        _node.toScreen.Apply({r.xMin(), r.yMax()}), _node.toScreen.Apply({r.xMax(), r.yMax()})};
    // Starting from a real corner rather than zero keeps the origin out of the box. A 2 by 2
    // square turned 45 degrees comes out about 2.83 wide and high.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiBehaviour::ScreenToLocal(Vector2 screenPoint, Vector2& localPoint) const {
    UiAffine inverse;
    if (!_node.toScreen.Inverse(inverse))
        return false;
    localPoint = inverse.Apply(screenPoint);
    return true;
}

bool UiBehaviour::Contains(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenToLocal(screenPoint, local) && _node.localRect.Contains(local);
}

bool UiBehaviour::IsLaidOut() const {
    // Before the first pass both numbers are 0 and would match, hence the separate test for 0.
    return _node.pass != 0 && _node.pass == UiLayout::CurrentPass();
}

}  // namespace Engine
