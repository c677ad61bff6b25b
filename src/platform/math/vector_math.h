#pragma once
// Vector helpers on glm: angles between directions and projection on a plane.

#include <glm/vec3.hpp>

namespace engine {

/// Vectors shorter than this count as zero (an angle to one is 0, a plane normal of this
/// length or less projects nothing).
inline constexpr float kVectorEpsilon = 0.00001f;

/// The angle in degrees between `u` and `v`, in [0, 180]; 0 when either is zero.
float Angle(const glm::vec3& u, const glm::vec3& v);
/// Angle(u, v), negative when u × v points against `axis`.
float SignedAngle(const glm::vec3& u, const glm::vec3& v, const glm::vec3& axis);
/// `vector` less its part along `planeNormal` (any length); unchanged when the normal's length
/// is kVectorEpsilon or less.
glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal);

}  // namespace engine
