#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutInput.h"
#include "platform/ui/UiBehaviour.h"

namespace Engine {

// Places a UI element inside its parent's rectangle (all lengths in reference pixels):
// - anchorMin/anchorMax are fractions of the parent's rectangle; equal anchors pin the element to a
//   point, different anchors stretch it with the parent;
// - size = (anchorMax - anchorMin) * parentSize + sizeDelta;
// - the pivot (a fraction of the element's own rectangle) sits at the anchors' reference point
//   (lerp(anchorMin point, anchorMax point, pivot)) + anchoredPosition.
// The object's Transform still applies on top, so tweens can move UI like any object: its
// localPosition (x, y) is an extra offset of the pivot in the parent's reference pixels, its
// localScale (x, y) scales the element and its children about the pivot, and its rotation about z
// turns them about the pivot. An object of a UI tree without a RectTransform fills its parent
// (stretch anchors, no sizeDelta, centred pivot), its Transform applying the same way.
class RectTransform final : public UiBehaviour {
public:
    enum class Axis { Horizontal, Vertical };

    // Written as plain values; every change is counted for the layout (LayoutInput).
    LayoutInput<Vector2> anchorMin = Vector2{0.5f, 0.5f};
    LayoutInput<Vector2> anchorMax = Vector2{0.5f, 0.5f};
    LayoutInput<Vector2> pivot = Vector2{0.5f, 0.5f};
    LayoutInput<Vector2> sizeDelta = Vector2{100.0f, 100.0f};
    LayoutInput<Vector2> anchoredPosition = Vector2{0.0f, 0.0f};

    template <class V>
    void Describe(V& v) {
        v.Field("anchorMin", anchorMin.DataRef());
        v.Field("anchorMax", anchorMax.DataRef());
        v.Field("pivot", pivot.DataRef());
        v.Field("sizeDelta", sizeDelta.DataRef());
        v.Field("anchoredPosition", anchoredPosition.DataRef());
    }

    // The element's size in reference pixels for a parent of the given size.
    Vector2 SizeIn(Vector2 parentSize) const {
        return Vector2::Scale(anchorMax.get() - anchorMin.get(), parentSize) + sizeDelta.get();
    }
    // The size as of the latest layout pass.
    Vector2 size() const { return node().localRect.size(); }
    // Sets the size along one axis keeping the anchors (sizeDelta takes up the difference), against
    // the parent size of the latest layout pass.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the element to one point of its parent with the given size and pivot position.
    void PlaceAtAnchor(Vector2 anchor, Vector2 size, Vector2 anchoredPos);
    // Sets sizeDelta or anchoredPosition and tells the layout that only this element changed (its
    // parent too when a layout group places it), so the next request lays out that part alone.
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    // The parent size used by the latest layout pass.
    Vector2 parentSize() const { return _parentSize; }

private:
    friend class UiLayoutWalk;
    Vector2 _parentSize;
};

}  // namespace Engine
