#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"

namespace Scripts::Holder {

// The tube's wall points by whole degree (entry a is the point of direction (sin a, cos a, 0)), with a
// nearest-point search in the xy plane. The search looks only at the few degrees around the query's
// own angle, and proves from the wall's radius bounds that no other point can be as near; when it
// cannot prove that (a query close to the axis, or a wall that is not a circle) it scans every point.
// Either way the answer is the scan's: the smallest squared xy distance, and among equal distances
// the later degree.
class WallPoints final {
public:
    // points: one per whole degree, 0 to 359, in degree order.
    void Assign(std::vector<Engine::Vector3> points);
    const std::vector<Engine::Vector3>& Points() const { return _points; }

    // Index (degree) of the point nearest to (x, y).
    std::size_t Nearest(float x, float y) const;
    // The same answer by testing every point in degree order.
    std::size_t NearestByScan(float x, float y) const;

    // Squared xy distance between (x, y) and point i, computed as both searches compare it.
    float DistanceSq(float x, float y, std::size_t i) const {
        const float dx = x - _points[i].x;
        const float dy = y - _points[i].y;
        return dx * dx + dy * dy;
    }

private:
    std::vector<Engine::Vector3> _points;
    // Whether the points stand close enough to their degree on a circle for the local search.
    bool _circular = false;
    double _radiusMin = 0.0;   // world units
    double _radiusMax = 0.0;   // world units
    double _angleSlack = 0.0;  // degrees: largest gap between a point's angle and its degree
};

}  // namespace Scripts::Holder
