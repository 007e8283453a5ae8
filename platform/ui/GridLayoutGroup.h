#pragma once

#include <array>
#include <span>

#include "platform/math/Vector2.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/ui/LayoutGroup.h"

namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumInfo<GridConstraint> {
    static std::span<const EnumValue> Values() {
        static constexpr std::array<EnumValue, 3> values{
            {{0, "Flexible"}, {1, "FixedColumnCount"}, {2, "FixedRowCount"}}};
        return values;
    }
};

// Children in cells of cellSize, filled row by row from the upper left, in sibling order. The
// number of columns is constraintCount (FixedColumnCount), what makes constraintCount rows
// (FixedRowCount), or as many as fit the padded width (Flexible, at least one). The block of
// cells is placed inside the padding by childAlignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    LayoutInput<Vector2> cellSize = Vector2{100.0f, 100.0f};
    LayoutInput<Vector2> spacing = Vector2{0.0f, 0.0f};
    LayoutInput<GridConstraint> constraint = GridConstraint::Flexible;
    LayoutInput<int> constraintCount = 2;

    template <class V>
    void Describe(V& v) {
        v.Field("padding", padding.DataRef());
        v.Field("cellSize", cellSize.DataRef());
        v.Field("spacing", spacing.DataRef());
        v.Field("childAlignment", childAlignment.DataRef());
        v.Field("constraint", constraint.DataRef());
        v.Field("constraintCount", constraintCount.DataRef());
    }

    // Columns used for n children in a rectangle of the given width.
    int ColumnCount(int n, float width) const;
    void ArrangeChildren(const Rect& rect) override;
};

}  // namespace Engine
