// The snake's nearest-wall-point search looks at a few degrees only; it must give exactly the answer of
// testing all 360 points in degree order, the later degree winning among equally near points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/math/Mathf.h"
#include "puzzle/holder/WallPoints.h"

namespace {

using Engine::Vector3;
using Scripts::Holder::WallPoints;

// The tube's wall point of every whole degree, as the environment computes it.
std::vector<Vector3> Circle(float size, float xStretch = 1.0f) {
    std::vector<Vector3> points;
    const float r = size * 0.5f;
    for (int a = 0; a < 360; ++a) {
        const float rad = static_cast<float>(a) * Engine::Mathf::Deg2Rad;
        points.push_back({std::sin(rad) * r * xStretch, std::cos(rad) * r, 0.0f});
    }
    return points;
}

// The reference: every point in degree order, a point replacing the best when it is as near or nearer.
std::size_t Scan(const std::vector<Vector3>& points, float x, float y) {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float dx = x - points[i].x;
        const float dy = y - points[i].y;
        const float d = dx * dx + dy * dy;
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

float DistanceSq(const Vector3& p, float x, float y) {
    const float dx = x - p.x;
    const float dy = y - p.y;
    return dx * dx + dy * dy;
}

// Positions across and around the tube: a grid, points near the wall where the snake runs, points
// near the axis where every wall point is almost equally near, and the axes themselves.
std::vector<std::pair<float, float>> Positions(float r) {
    std::vector<std::pair<float, float>> positions;
    const int steps = 240;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j)
            positions.emplace_back(-1.3f * r + 2.6f * r * static_cast<float>(i) / steps,
                                   -1.3f * r + 2.6f * r * static_cast<float>(j) / steps);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> nearWall(0.8f, 1.05f);
    std::uniform_real_distribution<float> nearAxis(0.0f, 1e-3f);
    for (int i = 0; i < 100000; ++i) {
        const float a = angle(random);
        const float l = (i % 10 == 0 ? nearAxis(random) : nearWall(random)) * r;
        positions.emplace_back(l * std::sin(a), l * std::cos(a));
    }
    for (int k = -50; k <= 50; ++k) {
        const float v = r * 0.03f * static_cast<float>(k);
        positions.emplace_back(v, 0.0f);
        positions.emplace_back(0.0f, v);
    }
    positions.emplace_back(0.0f, 0.0f);
    return positions;
}

TEST(WallPointsTest, NearestIsTheScansAnswerEverywhere) {
    struct Case {
        const char* name;
        float size, xStretch;
    };
    // The shipped tube, a thin and a wide one, and a squashed wall the local search must not trust.
    const Case cases[] = {{"tube 15", 15.0f, 1.0f},
                          {"tube 1", 1.0f, 1.0f},
                          {"tube 200", 200.0f, 1.0f},
                          {"oval wall", 15.0f, 1.3f}};
    for (const Case& c : cases) {
        WallPoints wall;
        const std::vector<Vector3> points = Circle(c.size, c.xStretch);
        wall.Assign(points);
        int mismatches = 0;
        for (const auto& [x, y] : Positions(c.size * 0.5f)) {
            const std::size_t expected = Scan(points, x, y);
            const std::size_t found = wall.Nearest(x, y);
            if (found != expected) {
                if (++mismatches <= 5)
                    ADD_FAILURE() << c.name << ": at (" << x << ", " << y << ") scan " << expected
                                  << ", found " << found;
            }
            EXPECT_EQ(wall.NearestByScan(x, y), expected);
        }
        EXPECT_EQ(mismatches, 0) << c.name;
    }
}

TEST(WallPointsTest, AmongEquallyNearPointsTheLaterDegreeWinsAcrossTheWrapToo) {
    const std::vector<Vector3> points = Circle(15.0f);
    WallPoints wall;
    wall.Assign(points);
    // Walk the bisector of each neighbouring pair (359 and 0 included) in tiny steps across it and keep
    // the positions where the two are exactly equally near and nearer than every other point.
    const int pairs[][2] = {{0, 1}, {44, 45}, {179, 180}, {270, 271}, {359, 0}};
    for (const auto& pair : pairs) {
        const Vector3& a = points[static_cast<std::size_t>(pair[0])];
        const Vector3& b = points[static_cast<std::size_t>(pair[1])];
        const float mx = (a.x + b.x) * 0.5f;
        const float my = (a.y + b.y) * 0.5f;
        int ties = 0;
        for (int s = 0; s < 4000; ++s) {
            const float inward =
                0.7f + 0.0001f * static_cast<float>(s);  // along the bisector, towards the axis
            float x = mx * inward;
            float y = my * inward;
            for (int nudge = 0; nudge < 32; ++nudge) {
                const float da = DistanceSq(a, x, y);
                const float db = DistanceSq(b, x, y);
                if (da == db && Scan(points, x, y) == static_cast<std::size_t>(std::max(pair[0], pair[1]))) {
                    ++ties;
                    EXPECT_EQ(wall.Nearest(x, y), static_cast<std::size_t>(std::max(pair[0], pair[1])))
                        << "tie of " << pair[0] << " and " << pair[1] << " at (" << x << ", " << y << ")";
                    break;
                }
                // Step one unit of the last place towards the farther point.
                x = std::nextafter(x, da > db ? a.x : b.x);
                y = std::nextafter(y, da > db ? a.y : b.y);
            }
        }
        EXPECT_GE(ties, 10) << "too few exact ties found between " << pair[0] << " and " << pair[1];
    }
}

}  // namespace
