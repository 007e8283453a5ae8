#pragma once

#include <vector>

namespace Engine {

// A curve of keys with tangents (cubic Hermite between keys), as designers draw them.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Value at time; held constant before the first and after the last key; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return _keys; }
    void SetKeys(std::vector<CurveKey> keys);
    bool empty() const { return _keys.empty(); }
    // Room for this many keys, so that copying a curve of up to that many in needs no allocation.
    void Reserve(std::size_t count) { _keys.reserve(count); }

private:
    std::vector<CurveKey> _keys;
};

}  // namespace Engine
