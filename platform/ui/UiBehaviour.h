#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiNode.h"

namespace Engine {

// Base of the UI components: each carries the layout result of its object, so geometry questions
// (where is it on screen, is a point inside) can be asked of any of them.
class UiBehaviour : public Component {
public:
    // What a UI element is, as bits, so the layout walk and hit tests need no casts.
    enum Kind : unsigned {
        kRectTransform = 1u << 0,
        kCanvasGroup = 1u << 1,
        kGraphic = 1u << 2,
        kLayoutGroup = 1u << 3,
    };
    UiBehaviour* AsUiBehaviour() final { return this; }
    // The Kind bits of this element (found once, then kept).
    unsigned Kinds() const {
        if (_kinds == kKindsUnknown)
            _kinds = FindKinds();
        return _kinds;
    }

    const UiNode& node() const { return _node; }
    // The element's rectangle on screen (pixels, origin bottom-left); for a rotated element, the
    // smallest upright rectangle around it. As of the latest layout pass.
    Rect GetWorldRect() const;
    // The screen point in the element's own space (reference pixels, origin at its pivot); false
    // when the element is scaled to nothing.
    bool ScreenToLocal(Vector2 screenPoint, Vector2& localPoint) const;
    // The element's own point on screen.
    Vector2 LocalToScreen(Vector2 localPoint) const { return _node.toScreen.Apply(localPoint); }
    bool Contains(Vector2 screenPoint) const;
    // True when the latest layout pass reached this element (it is active under a canvas).
    bool IsLaidOut() const;

private:
    friend class UiLayout;
    static constexpr unsigned kKindsUnknown = ~0u;
    unsigned FindKinds() const;

    UiNode _node;
    mutable unsigned _kinds = kKindsUnknown;
};

}  // namespace Engine
