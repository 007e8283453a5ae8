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
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    template <class V>
    void Describe(V& v) {
        v.Field("padding", padding);
        v.Field("cellSize", cellSize);
        v.Field("spacing", spacing);
        v.Field("childAlignment", childAlignment);
        v.Field("constraint", constraint);
        v.Field("constraintCount", constraintCount);
    }

    // Columns used for n children in a rectangle of the given width.
    int ColumnCount(int n, float width) const;
    void ArrangeChildren(const Rect& rect) override;
};

}  // namespace Engine
