/*
 * Converts and compares rotations, and steps vectors and rotations towards a target. The functions
 * keep no state; angles are in degrees except in the vector form of RotateTowards, which takes
 * radians. Near-zero lengths, parallel axes and rounding past 1 get branches or clamps of their
 * own, as they could otherwise end in NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace rb {

namespace {
// fmod keeps the sign of deg, so -90 becomes 270. Values from 359.9995 up snap to 0, which stops
// rounding noise such as -0.0001 from reading as nearly a full turn.
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 359.9995f) w = 0;
    return w;
}
}  // namespace

Vec3 EulerFromQuat(const Quat& q) {
    // Inverse of yaw(y) * pitch(x) * roll(z).
    Mat4 m = glm::mat4_cast(glm::normalize(q));
    float sx = -m[2][1];
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With pitch at about 90 degrees either way, yaw and roll turn about the same axis, so
        // roll is fixed at 0 and yaw takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return Vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quat LookRotation(const Vec3& dir, const Vec3& up) {
    float len = glm::length(dir);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = dir / len;
    Vec3 u = up;
    // A dir along up would give a zero cross product, so +z stands in, e.g. when looking straight
    // up with the default up.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) u = Vec3(0, 0, 1);
    Vec3 r = glm::normalize(glm::cross(u, f));
    Vec3 realUp = glm::cross(f, r);
    glm::mat3 m(r, realUp, f);
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, and abs makes q and -q agree.
    float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = glm::min(d, 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

bool SameRotation(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-6f;
}

Vec3 NormalizeOrZero(const Vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

namespace {
/** Some unit vector at right angles to v (v of unit length). */
Vec3 AnyPerpendicular(const Vec3& v) {
    Vec3 other = std::abs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}
}  // namespace

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians,
                   float maxMagnitudeDelta) {
    float currentLen = glm::length(current), targetLen = glm::length(target);
    if (currentLen < 1e-6f || targetLen < 1e-6f)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vec3 from = current / currentLen, to = target / targetLen;
    float len =
        currentLen + glm::clamp(targetLen - currentLen, -maxMagnitudeDelta, maxMagnitudeDelta);
    float angle = std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= std::max(maxRadians, 0.0f)) return to * len;
    if (maxRadians <= 0) return from * len;
    Vec3 axis = glm::cross(from, to);
    // Opposite vectors leave no cross product to turn about, so any perpendicular axis serves.
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : AnyPerpendicular(from);
    return glm::angleAxis(maxRadians, axis) * from * len;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return glm::normalize(to);
    // A limit of 10 on an angle of 40 degrees gives slerp a fraction of 0.25.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace rb
