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
