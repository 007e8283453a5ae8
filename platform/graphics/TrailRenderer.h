#pragma once

#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Engine {

// A ribbon through the recent positions of its object. Each point lives `time` seconds; a time of
// 0 drops every point at once.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer() : Renderer(Kind::Trail) {}

    float time = 0.5f;        // seconds a point stays
    float startWidth = 0.5f;  // width at the newest point, world units
    float endWidth = 0.0f;    // width at the oldest point
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;  // a new point is added once the object moved this far
    bool emitting = true;

    template <class V>
    void Describe(V& v) {
        Renderer::Describe(v);
        v.Field("time", time);
        v.Field("startWidth", startWidth);
        v.Field("endWidth", endWidth);
        v.Field("startColor", startColor);
        v.Field("endColor", endColor);
        v.Field("minVertexDistance", minVertexDistance);
        v.Field("emitting", emitting);
    }

    struct Point {
        Vector3 position;
        float birth;  // game time the point was added
    };
    // Points from oldest to newest.
    const std::vector<Point>& points() const { return _points; }
    void Clear() { _points.clear(); }
    // Fraction of its life a point has lived, 0 (new) to 1 (about to vanish).
    float AgeOf(const Point& p) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Most points a trail keeps; older ones are dropped first.
    static constexpr std::size_t kMaxPoints = 256;
    std::vector<Point> _points;
};

}  // namespace Engine
