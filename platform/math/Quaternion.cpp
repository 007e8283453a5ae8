/*
 * Implements the rotation maths on top of glm, converting to glm's types and back around each
 * operation. Angles come in and go out in degrees, while glm works in radians. Zero-length axes,
 * directions and quaternions give the identity, so no division by zero spreads NaN.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// glm's constructor takes w first, while Quaternion stores it last.
glm::quat ToGlm(const Quaternion& q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// fmod keeps the sign, so -90 becomes 270. A tiny negative angle plus 360 can round to exactly
// 360, which the last line turns into 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const glm::quat qx = glm::angleAxis(xDegrees * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(yDegrees * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(zDegrees * kDegToRad, glm::vec3(0, 0, 1));
    // z first, then x, then y: the rightmost factor acts first.
    return FromGlm(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    return FromGlm(glm::angleAxis(degrees * kDegToRad, glm::vec3(n.x, n.y, n.z)));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // Up crossed with forward gives right, in the order that maps +z to forward. When up is
    // parallel to forward the product is zero, so the world's right axis stands in: forward and up
    // both (0, 1, 0) give r = (0, 0, 1).
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) r = Vector3::Cross(Vector3::Right(), f).Normalized();
    const Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m(glm::vec3(r.x, r.y, r.z), glm::vec3(u.x, u.y, u.z), glm::vec3(f.x, f.y, f.z));
    return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz, so m[2][1] (row 1, column 2 in row-major terms) is -sin(x).
    const glm::mat3 m = glm::mat3_cast(ToGlm(Normalized()));
    // glm is column-major: m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float ax = std::asin(sinX);
    float ay;
    float az;
    // Near 90 degrees of x, cos(x) nearly vanishes and both atan2 arguments go to zero with it, so
    // y and z can no longer be told apart.
    if (std::abs(sinX) < 0.99999f) {
        ay = std::atan2(m[2][0], m[2][2]);
        az = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        ay = std::atan2(-m[0][2], m[0][0]);
        az = 0.0f;
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(const Quaternion& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector3 Quaternion::operator*(const Vector3& v) const {
    const glm::vec3 r = ToGlm(*this) * glm::vec3(v.x, v.y, v.z);
    return {r.x, r.y, r.z};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
    // making acos return NaN.
    const float d = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flipping b when the dot product is negative keeps its rotation but takes the shorter way.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t};
    // A straight mix is shorter than unit length: halfway between rotations 90 degrees apart it is
    // about 0.92.
    return r.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    glm::quat qa = ToGlm(a);
    glm::quat qb = ToGlm(b);
    if (glm::dot(qa, qb) < 0.0f) qb = -qb;
    return FromGlm(glm::normalize(glm::slerp(qa, qb, t)));
}

}  // namespace Engine
