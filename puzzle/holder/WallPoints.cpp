#include "puzzle/holder/WallPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Scripts::Holder {

namespace {

constexpr std::size_t kDegrees = 360;
constexpr double kPi = 3.14159265358979323846;
// A point further than this from its degree (degrees) makes the wall unfit for the local search.
constexpr double kMaxAngleSlack = 0.25;
// Relative margin over the float rounding of a squared distance (a few units of 2^-24).
constexpr double kRelativeMargin = 1e-5;
// Absolute margin over the double rounding of the bound (squared world units).
constexpr double kAbsoluteMargin = 1e-9;

double AngleDegrees(double x, double y) {
    double a = std::atan2(x, y) * 180.0 / kPi;  // from +y towards +x
    if (a < 0.0)
        a += 360.0;
    return a;
}

}  // namespace

void WallPoints::Assign(std::vector<Engine::Vector3> points) {
    _points = std::move(points);
    _circular = _points.size() == kDegrees;
    _radiusMin = std::numeric_limits<double>::infinity();
    _radiusMax = 0.0;
    _angleSlack = 0.0;
    for (std::size_t a = 0; a < _points.size() && _circular; ++a) {
        const double x = _points[a].x;
        const double y = _points[a].y;
        const double r = std::hypot(x, y);
        _radiusMin = std::min(_radiusMin, r);
        _radiusMax = std::max(_radiusMax, r);
        double gap = std::fabs(AngleDegrees(x, y) - static_cast<double>(a));
        gap = std::min(gap, 360.0 - gap);
        _angleSlack = std::max(_angleSlack, gap);
    }
    if (!(_radiusMin > 0.0) || _angleSlack > kMaxAngleSlack)
        _circular = false;
    // Covers the rounding of the query's own angle too.
    _angleSlack += 1e-6;
    // Half-widths over the wall's radius, and cells per side: the wall and a little beyond it,
    // where the holders settle, finely; then out to twelve radii, where they head while the ball
    // swings round, more coarsely (a cell far from the wall keeps few candidates however large).
    constexpr double kExtents[kGrids] = {1.1, 3.3, 13.2};
    constexpr int kCellsPerSide[kGrids] = {128, 64, 64};
    for (int g = 0; g < kGrids; ++g) {
        Grid& grid = _grids[g];
        grid.cells.clear();
        if (!_circular)
            continue;
        const double extent = _radiusMax * kExtents[g];
        grid.cellsPerSide = kCellsPerSide[g];
        grid.min = static_cast<float>(-extent);
        grid.cellSize = static_cast<float>(2.0 * extent / grid.cellsPerSide);
        grid.invCellSize = 1.0f / grid.cellSize;
        grid.cells.assign(static_cast<std::size_t>(grid.cellsPerSide * grid.cellsPerSide), Cell{});
    }
}

namespace {
std::vector<Engine::Vector3>* g_queryLog = nullptr;
}

void WallPoints::RecordQueriesInto(std::vector<Engine::Vector3>* log) {
    g_queryLog = log;
}

void WallPoints::BuildCell(const Grid& grid, Cell& cell, int ix, int iy) const {
    // The cell, widened a little so that every query the index rounding sends here lies inside it.
    const double size = grid.cellSize;
    const double pad = 1e-3 * size;
    const double x0 = grid.min + static_cast<double>(ix) * size - pad;
    const double x1 = grid.min + static_cast<double>(ix + 1) * size + pad;
    const double y0 = grid.min + static_cast<double>(iy) * size - pad;
    const double y1 = grid.min + static_cast<double>(iy + 1) * size + pad;
    const auto nearestSq = [&](const Engine::Vector3& p) {
        const double dx = p.x < x0 ? x0 - p.x : (p.x > x1 ? p.x - x1 : 0.0);
        const double dy = p.y < y0 ? y0 - p.y : (p.y > y1 ? p.y - y1 : 0.0);
        return dx * dx + dy * dy;
    };
    const auto farthestSq = [&](const Engine::Vector3& p) {
        const double dx = std::max(std::fabs(p.x - x0), std::fabs(p.x - x1));
        const double dy = std::max(std::fabs(p.y - y0), std::fabs(p.y - y1));
        return dx * dx + dy * dy;
    };
    // Every query in the cell has some point within the smallest farthest distance; a point whose
    // nearest distance exceeds it (beyond float rounding) can never be the scan's answer there.
    double bound = std::numeric_limits<double>::infinity();
    for (const Engine::Vector3& p : _points)
        bound = std::min(bound, farthestSq(p));
    bound = bound * (1.0 + kRelativeMargin) + kAbsoluteMargin;
    std::uint16_t found[kDegrees];
    int count = 0;
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (nearestSq(_points[i]) <= bound)
            found[count++] = static_cast<std::uint16_t>(i);
    // A point is out too when another one is nearer at all four corners by more than the rounding:
    // the difference of two squared distances is linear over the cell, so it is nearer everywhere.
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    const auto sq = [](double x, double y, const Engine::Vector3& p) {
        return (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
    };
    int kept = 0;
    for (int a = 0; a < count; ++a) {
        const Engine::Vector3& p = _points[found[a]];
        const double margin = farthestSq(p) * kRelativeMargin + kAbsoluteMargin;
        bool dominated = false;
        for (int b = 0; b < count && !dominated; ++b) {
            if (a == b)
                continue;
            const Engine::Vector3& q = _points[found[b]];
            dominated = true;
            for (const auto& c : corners)
                if (!(sq(c[0], c[1], q) < sq(c[0], c[1], p) - margin)) {
                    dominated = false;
                    break;
                }
        }
        if (dominated)
            continue;
        if (kept == kCellCapacity) {
            cell.count = kTooMany;
            return;
        }
        cell.candidates[kept++] = found[a];  // stays in degree order
    }
    cell.count = static_cast<std::uint8_t>(kept);
}

std::size_t WallPoints::NearestByScan(float x, float y) const {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const float d = DistanceSq(x, y, i);
        // Less than or equal: among equally near points the later degree wins.
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::size_t WallPoints::Nearest(float x, float y) const {
    if (g_queryLog)
        g_queryLog->push_back({x, y, 0.0f});
    for (Grid& grid : _grids) {
        if (grid.cells.empty())
            break;
        const float fx = (x - grid.min) * grid.invCellSize;
        const float fy = (y - grid.min) * grid.invCellSize;
        const auto side = static_cast<float>(grid.cellsPerSide);
        // Outside this grid (or not a number): a coarser one may cover it.
        if (!(fx >= 0.0f && fy >= 0.0f && fx < side && fy < side))
            continue;
        const int ix = static_cast<int>(fx);
        const int iy = static_cast<int>(fy);
        Cell& cell = grid.cells[static_cast<std::size_t>(iy * grid.cellsPerSide + ix)];
        if (cell.count == kUnbuilt)
            BuildCell(grid, cell, ix, iy);
        // Too many candidates here (near the axis): a coarser cell would have more.
        if (cell.count == kTooMany || cell.count == 0)
            break;
        // The candidates in degree order, compared as the scan compares them.
        std::size_t best = cell.candidates[0];
        float bestDistance = DistanceSq(x, y, best);
        for (int k = 1; k < cell.count; ++k) {
            const std::size_t i = cell.candidates[k];
            const float d = DistanceSq(x, y, i);
            if (d <= bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }
    return NearestBySearch(x, y);
}

std::size_t WallPoints::NearestBySearch(float x, float y) const {
    if (!_circular)
        return NearestByScan(x, y);
    const double dx = x;
    const double dy = y;
    const double length = std::sqrt(dx * dx + dy * dy);  // exact enough in double; hypot is slower
    if (!(length > 0.0))
        return NearestByScan(x, y);
    const double angle = AngleDegrees(x, y);
    const std::size_t centre = static_cast<std::size_t>(std::lround(angle)) % kDegrees;

    // Any point at angle gap g from the query and radius r lies at the squared distance
    // (length - r)^2 + 2 length r (1 - cos g). The centre degree's distance bounds the answer from
    // above; points outside a window of w degrees each side have g >= w + 0.5 - slack, so the
    // window is made wide enough that they are all strictly farther than the centre.
    const double upper =
        static_cast<double>(DistanceSq(x, y, centre)) * (1.0 + kRelativeMargin) + kAbsoluteMargin;
    double radial = 0.0;
    if (length < _radiusMin)
        radial = (_radiusMin - length) * (_radiusMin - length);
    else if (length > _radiusMax)
        radial = (length - _radiusMax) * (length - _radiusMax);
    const double needed = (upper - radial) / (2.0 * length * _radiusMin * (1.0 - kRelativeMargin));
    if (needed >= 2.0)
        return NearestByScan(x, y);
    const double gap = needed <= 0.0 ? 0.0 : std::acos(1.0 - needed) * 180.0 / kPi;
    const double halfWidth = std::max(1.0, std::ceil(gap + _angleSlack - 0.5));
    if (halfWidth >= 179.0)
        return NearestByScan(x, y);
    const int w = static_cast<int>(halfWidth);

    // The window in ascending degree order, so that ties resolve as in the scan.
    const int c = static_cast<int>(centre);
    const int n = static_cast<int>(kDegrees);
    int ranges[2][2] = {{c - w, c + w}, {1, 0}};
    if (c - w < 0) {
        ranges[0][0] = 0;
        ranges[0][1] = c + w;
        ranges[1][0] = c - w + n;
        ranges[1][1] = n - 1;
    } else if (c + w >= n) {
        ranges[0][0] = 0;
        ranges[0][1] = c + w - n;
        ranges[1][0] = c - w;
        ranges[1][1] = n - 1;
    }
    std::size_t best = centre;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& range : ranges) {
        for (int i = range[0]; i <= range[1]; ++i) {
            const float d = DistanceSq(x, y, static_cast<std::size_t>(i));
            if (d <= bestDistance) {
                bestDistance = d;
                best = static_cast<std::size_t>(i);
            }
        }
    }
    return best;
}

}  // namespace Scripts::Holder
