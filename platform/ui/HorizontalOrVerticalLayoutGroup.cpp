/*
 * Lays children out in one line, with _vertical choosing which coordinate is the main axis.
 * ArrangeChildren works in two walks over the same children: the first adds up their lengths and
 * the gaps, the second places them one after another from a cursor. Both walks get sizes from
 * sizeOf, so the total matches what is placed.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(const Rect& rect) {
    const int n = CountLayoutChildren();
    if (n == 0)
        return;
    const Vector2 inner{rect.width - padding->left - padding->right,
                        rect.height - padding->top - padding->bottom};
    // Index 0 is the group's axis, 1 the cross axis.
    const float mainLength = _vertical ? inner.y : inner.x;
    const float crossLength = _vertical ? inner.x : inner.y;
    const bool controlMain = _vertical ? childControlHeight : childControlWidth;
    const bool controlCross = _vertical ? childControlWidth : childControlHeight;
    // Gaps come off before sharing: length 320, spacing 10 and 3 children give (320 - 20) / 3 =
    // 100 each.
    const float sharedMain = (mainLength - spacing * static_cast<float>(n - 1)) / static_cast<float>(n);

    auto sizeOf = [&](const RectTransform& child) {
        // Measured from the child's current anchors against the group's full rectangle, padding
        // included. PlaceChild later makes the anchors equal and stores this size in sizeDelta, so
        // the next pass measures the same size.
        Vector2 s = child.SizeIn(rect.size());
        float& main = _vertical ? s.y : s.x;
        float& cross = _vertical ? s.x : s.y;
        if (controlMain)
            main = sharedMain;
        if (controlCross)
            cross = crossLength;
        return s;
    };

    float total = spacing * static_cast<float>(n - 1);
    ForEachLayoutChild([&](RectTransform& child) {
        const Vector2 s = sizeOf(child);
        total += _vertical ? s.y : s.x;
    });
    // Share of the free length before the block: from the left for rows, from the top for columns.
    const float mainShare = _vertical ? 1.0f - AnchorY(childAlignment) : AnchorX(childAlignment);
    const float crossShare = _vertical ? AnchorX(childAlignment) : 1.0f - AnchorY(childAlignment);
    // With controlMain the total equals mainLength, so the cursor starts at about 0. Children
    // longer than the space make this negative or zero, and the block overflows according to its
    // alignment.
    float cursor = (mainLength - total) * mainShare;
    ForEachLayoutChild([&](RectTransform& child) {
        const Vector2 s = sizeOf(child);
        const float main = _vertical ? s.y : s.x;
        const float cross = _vertical ? s.x : s.y;
        // Uses this child's own cross size, so children of different sizes line up on the chosen
        // edge or centre.
        const float crossOffset = (crossLength - cross) * crossShare;
        const Vector2 offset = _vertical ? Vector2{padding->left + crossOffset, padding->top + cursor}
                                         : Vector2{padding->left + cursor, padding->top + crossOffset};
        PlaceChild(child, offset, s);
        cursor += main + spacing;
    });
}

}  // namespace Engine
