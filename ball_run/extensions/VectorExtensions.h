#pragma once

#include "platform/math/Vector3.h"

namespace Scripts::Extensions {

// Copies of a 3-vector with one component replaced.
struct VectorExtensions {
    static constexpr Engine::Vector3 WithX(const Engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static constexpr Engine::Vector3 WithY(const Engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static constexpr Engine::Vector3 WithZ(const Engine::Vector3& v, float z) { return {v.x, v.y, z}; }
};

}  // namespace Scripts::Extensions
