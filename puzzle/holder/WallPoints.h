#pragma once

#include <cstddef>
#include <cstdint>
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

    // Index (degree) of the point nearest to (x, y): from the cell of (x, y) in the finest grid that
    // covers it when that cell has few candidates, else by the local search.
    std::size_t Nearest(float x, float y) const;
    // The same answer by testing every point in degree order.
    std::size_t NearestByScan(float x, float y) const;

    // Squared xy distance between (x, y) and point i, computed as both searches compare it.
    float DistanceSq(float x, float y, std::size_t i) const {
        const float dx = x - _points[i].x;
        const float dy = y - _points[i].y;
        return dx * dx + dy * dy;
    }

    // While set, every query of Nearest is appended here (x, y), so a benchmark can keep the points
    // play really asks. One log for the process; main thread only.
    static void RecordQueriesInto(std::vector<Engine::Vector3>* log);

private:
    // A square of a grid laid over the wall: the points that can be the nearest for some query in
    // it, found on the first query there (storage is made once, in Assign, so play allocates nothing).
    static constexpr int kCellCapacity = 8;  // candidates kept; a cell with more asks the search
    static constexpr std::uint8_t kUnbuilt = 255;
    static constexpr std::uint8_t kTooMany = 254;
    struct Cell {
        std::uint8_t count = kUnbuilt;
        std::uint16_t candidates[kCellCapacity];
    };
    // Grids from fine to coarse, each centred on the axis: the finest over the wall itself, the
    // coarser ones out to where the snake's holders head (the point a holder asks about is its
    // position turned toward the ball's, which swings far outside the tube).
    struct Grid {
        int cellsPerSide = 0;
        float min = 0.0f;          // world units: lower-left corner, on both axes
        float cellSize = 0.0f;     // world units
        float invCellSize = 0.0f;  // cells per world unit
        std::vector<Cell> cells;   // cellsPerSide squared, row by row from the lowest y
    };
    static constexpr int kGrids = 3;
    void BuildCell(const Grid& grid, Cell& cell, int ix, int iy) const;
    std::size_t NearestBySearch(float x, float y) const;

    std::vector<Engine::Vector3> _points;
    mutable Grid _grids[kGrids];
    // Whether the points stand close enough to their degree on a circle for the local search.
    bool _circular = false;
    double _radiusMin = 0.0;   // world units
    double _radiusMax = 0.0;   // world units
    double _angleSlack = 0.0;  // degrees: largest gap between a point's angle and its degree
};

}  // namespace Scripts::Holder
