#pragma once
// Euler angles in degrees and quaternions. Rotations apply Z (roll), then X (pitch), then Y (yaw),
// in a left-handed space with Y up, +Z forward and +X right.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The rotation of Euler angles in degrees: q = qY * qX * qZ.
glm::quat QuatFromEuler(const glm::vec3& degrees);

/// Euler angles in degrees of a rotation, each in [0, 360). Pitch is read in [-90, 90] (so as 0..90 or
/// 270..360); at pitch ±90 all the turn about the vertical goes into y and z is 0. Values within
/// 0.001 of a whole degree are snapped to it, so whole angles read back whole (0, never 360).
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace engine
