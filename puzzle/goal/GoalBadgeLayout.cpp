/*
 * Computes row count, badges per row and scale once in the constructor; the other methods derive
 * positions and height from these.
 */
#include "puzzle/goal/GoalBadgeLayout.h"

#include <algorithm>

namespace Scripts::Goal {

namespace {

// Three badges of 100 with spacing 24 take 348; without the zero case an empty row would come out
// as minus one spacing.
float RowWidth(int badges, float badgeWidth, float spacing) {
    const auto n = static_cast<float>(badges);
    return badges > 0 ? n * badgeWidth + (n - 1.0f) * spacing : 0.0f;
}

}  // namespace

GoalBadgeLayout::GoalBadgeLayout(int count, Engine::Vector2 badgeSize, float spacing, float width,
                                 float minRowScale)
    : _count(std::max(count, 0)), _badge(badgeSize), _spacing(spacing) {
    _perRow = _count;
    if (_count == 0 || width <= 0.0f)
        return;
    const float single = RowWidth(_count, _badge.x, _spacing);
    if (single <= width) {
        _scale = 1.0f;
        return;
    }
    // Five badges of 100 with spacing 24 need 596. In a width of 400 that is a scale of 0.67,
    // below a minimum of 0.8, so they wrap to 3 and 2 at full size, as 348 fits.
    if (_count == 1 || width / single >= minRowScale) {
        _scale = width / single;
        return;
    }
    _rows = 2;
    _perRow = (_count + 1) / 2;
    _scale = std::min(1.0f, width / RowWidth(_perRow, _badge.x, _spacing));
}

int GoalBadgeLayout::InRow(int row) const {
    if (row < 0 || row >= _rows)
        return 0;
    return row == 0 ? _perRow : _count - _perRow;
}

Engine::Vector2 GoalBadgeLayout::TopCentre(int index) const {
    const int row = _rows > 1 && index >= _perRow ? 1 : 0;
    const int column = index - row * _perRow;
    const float w = _badge.x * _scale;
    const float step = w + _spacing * _scale;
    const float rowWidth = RowWidth(InRow(row), w, _spacing * _scale);
    // In that example badge 3 opens the second row, 224 wide: x = -112 + 50 = -62, and y = -124
    // for a height of 100.
    return {-rowWidth * 0.5f + w * 0.5f + static_cast<float>(column) * step,
            -static_cast<float>(row) * (_badge.y + _spacing) * _scale};
}

float GoalBadgeLayout::Height() const {
    const auto rows = static_cast<float>(_rows);
    return _count == 0 ? 0.0f : (rows * _badge.y + (rows - 1.0f) * _spacing) * _scale;
}

}  // namespace Scripts::Goal
