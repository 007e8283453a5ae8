/*
 * Records the object's position over time as a list with the oldest point first. Each LateUpdate
 * drops expired points from the front, then adds one at the back if the object has moved far
 * enough.
 */
#include "platform/graphics/TrailRenderer.h"

#include "platform/core/Time.h"

namespace Engine {

void TrailRenderer::Awake() {
    _points.reserve(kMaxPoints);
}

float TrailRenderer::AgeOf(const Point& p) const {
    if (time <= 0.0f)
        return 1.0f;
    // With a time of 0.5, a point added 0.2 seconds ago has age 0.4.
    const float age = (Time::time() - p.birth) / time;
    return age < 0.0f ? 0.0f : (age > 1.0f ? 1.0f : age);
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    if (time <= 0.0f) {
        _points.clear();
        return;
    }
    std::size_t expired = 0;
    // Points are in order of birth, so the search can stop at the first one still alive.
    while (expired < _points.size() && now - _points[expired].birth > time)
        ++expired;
    if (expired > 0)
        _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!emitting)
        return;
    const Vector3 here = transform().position();
    if (!_points.empty() &&
        (here - _points.back().position).SqrMagnitude() < minVertexDistance * minVertexDistance) {
        return;
    }
    if (_points.size() >= kMaxPoints)
        _points.erase(_points.begin());
    _points.push_back({here, now});
}

}  // namespace Engine
