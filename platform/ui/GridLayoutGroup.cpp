/*
 * Places children in equal cells, row by row. ArrangeChildren counts the participating children,
 * gets the columns from ColumnCount, derives the rows, aligns the whole block in the padded area,
 * then walks the children again and gives each its cell through PlaceChild. The running index
 * alone decides the cell, so the count and the walk must cover the same children.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Engine {

int GridLayoutGroup::ColumnCount(int n, float width) const {
    const int count = std::max(1, constraintCount.get());
    switch (constraint.get()) {
        case GridConstraint::FixedColumnCount:
            return count;
        case GridConstraint::FixedRowCount:
            // Rounded up so the rows stay within count: 7 children with count 3 give (7 + 2) / 3 =
            // 3 columns, filled 3, 3 and 1.
            return std::max(1, (n + count - 1) / count);
        case GridConstraint::Flexible:
            break;
    }
    const float inner = width - padding->left - padding->right;
    const float pitch = cellSize->x + spacing->x;
    // Dividing by a zero or negative pitch would give no usable count, so all children go in one
    // row.
    if (pitch <= 0.0f)
        return std::max(1, n);
    // The last column needs no gap after it, so one spacing is added first: inner 320, cell 100,
    // spacing 10 gives 330 / 110 = 3. The small tolerance keeps an exact fit from rounding down.
    return std::max(1, static_cast<int>(std::floor((inner + spacing->x + 1e-3f) / pitch)));
}

void GridLayoutGroup::ArrangeChildren(const Rect& rect) {
    const int n = CountLayoutChildren();
    if (n == 0)
        return;
    const int columns = ColumnCount(n, rect.width);
    const int rows = (n + columns - 1) / columns;
    // With fewer children than columns, the block is only as wide as its children, so alignment
    // ignores the empty columns.
    const int usedColumns = std::min(columns, n);
    const Vector2 inner{rect.width - padding->left - padding->right,
                        rect.height - padding->top - padding->bottom};
    const Vector2 block{
        static_cast<float>(usedColumns) * cellSize->x + static_cast<float>(usedColumns - 1) * spacing->x,
        static_cast<float>(rows) * cellSize->y + static_cast<float>(rows - 1) * spacing->y};
    const Vector2 start{padding->left + (inner.x - block.x) * AnchorX(childAlignment),
                        padding->top + (inner.y - block.y) * (1.0f - AnchorY(childAlignment))};
    int i = 0;
    ForEachLayoutChild([&](RectTransform& child) {
        const int column = i % columns;
        const int row = i / columns;
        PlaceChild(child,
                   {start.x + static_cast<float>(column) * (cellSize->x + spacing->x),
                    start.y + static_cast<float>(row) * (cellSize->y + spacing->y)},
                   cellSize);
        ++i;
    });
}

}  // namespace Engine
