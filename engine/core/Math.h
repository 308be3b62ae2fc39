#pragma once
// Vector and matrix types used throughout the engine and the game.
#define GLM_FORCE_RADIANS
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace rb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/** RGBA colour, each channel 0..1. */
using Color = glm::vec4;

/** Rotation from Euler angles in degrees, applied about z, then x, then y (yaw last). */
inline Quat QuatFromEuler(const Vec3& degrees) {
    Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

/** Euler angles in degrees (the inverse of QuatFromEuler), each in [0, 360). */
Vec3 EulerFromQuat(const Quat& q);

/** Rotation whose forward (+z) looks along dir with the given up; identity for a zero dir. */
Quat LookRotation(const Vec3& dir, const Vec3& up = Vec3(0, 1, 0));

/** Turns from towards to by at most maxDegrees. */
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/** Angle between two rotations in degrees. */
float AngleBetween(const Quat& a, const Quat& b);

/** The same rotation up to a tiny tolerance (q and -q count as the same). */
bool SameRotation(const Quat& a, const Quat& b);

/**
 * Turns the direction of current towards that of target by at most maxRadians, and moves its
 * length towards target's by at most maxMagnitudeDelta (0 keeps the length). With either vector
 * of zero length it moves current straight towards target by at most maxMagnitudeDelta.
 */
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians,
                   float maxMagnitudeDelta);

/** Moves current straight towards target by at most maxDistance. */
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

/** v at unit length, or zero when v is (nearly) zero. */
Vec3 NormalizeOrZero(const Vec3& v);

}  // namespace rb
