#pragma once
// Rotations as quaternions: looking along a direction, angles between rotations, turning and blending,
// and the axes a rotation carries (+Z forward, +Y up, +X right).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The rotation whose +Z points along `forward` and whose +Y is as close to `up` as possible.
/// A zero `forward` gives the identity; a `forward` parallel to `up` gives the shortest turn from +Z.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

/// The shortest rotation turning direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

/// The angle in degrees between two rotations, in [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);

/// `from` turned towards `to` by at most `maxDegreesDelta`, never overshooting.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);

/// Spherical blend along the shortest arc, `t` clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
/// As Slerp, with `t` unclamped.
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

/// The rotation's +Z, +X and +Y axes: rotation * (0,0,1), (1,0,0), (0,1,0).
glm::vec3 Forward(const glm::quat& rotation);
glm::vec3 Right(const glm::quat& rotation);
glm::vec3 Up(const glm::quat& rotation);

/// The yaw (degrees about +Y, from +Z towards +X) and the pitch (degrees, up positive) of a
/// direction, as a view pointing along it has them.
glm::vec2 YawPitch(glm::vec3 direction);
/// An angle in degrees brought into [-180, 180).
float WrapDegrees(float angle);

}  // namespace engine
