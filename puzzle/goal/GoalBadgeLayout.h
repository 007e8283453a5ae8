#pragma once

#include "platform/math/Vector2.h"

namespace Scripts::Goal {

// Where the goal badges stand in their panel: one centred row while it fits the panel's width at no
// less than minRowScale, otherwise two centred rows (the first holds the odd one), scaled down only
// as far as the wider row needs. Lengths are the panel's reference pixels.
class GoalBadgeLayout final {
public:
    GoalBadgeLayout(int count, Engine::Vector2 badgeSize, float spacing, float width, float minRowScale);

    int rows() const { return _rows; }
    // Badges in row r (0 is the top row).
    int InRow(int row) const;
    // Scale of every badge (1 at full size).
    float scale() const { return _scale; }
    // Centre of the top edge of badge i, from the centre of the panel's top edge (x right, y up).
    Engine::Vector2 TopCentre(int index) const;
    // Height of all rows together.
    float Height() const;

private:
    int _count;
    Engine::Vector2 _badge;
    float _spacing;
    int _rows = 1;
    int _perRow = 0;
    float _scale = 1.0f;
};

}  // namespace Scripts::Goal
