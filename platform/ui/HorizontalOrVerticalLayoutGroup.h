#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine {

// A row or a column of children, spacing apart, inside the padding. Along the group's axis the
// block of children is placed by childAlignment; across it each child is aligned on its own.
// childControlWidth/Height: the group sets that size of every child: along the axis the free
// length is shared equally, across it the child takes the full padded length. Without it a child
// keeps its own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    LayoutInput<float> spacing = 0.0f;
    LayoutInput<bool> childControlWidth = false;
    LayoutInput<bool> childControlHeight = false;

    template <class V>
    void Describe(V& v) {
        v.Field("padding", padding.DataRef());
        v.Field("spacing", spacing.DataRef());
        v.Field("childAlignment", childAlignment.DataRef());
        v.Field("childControlWidth", childControlWidth.DataRef());
        v.Field("childControlHeight", childControlHeight.DataRef());
    }

    void ArrangeChildren(const Rect& rect) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

}  // namespace Engine
