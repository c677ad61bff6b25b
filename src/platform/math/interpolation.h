#pragma once
// Interpolation and stepping of floats, angles and points: Lerp, InverseLerp, MoveTowards and friends.

#include <glm/vec3.hpp>

namespace engine {

/// `a` + (`b` - `a`) * `t`, with `t` clamped to [0, 1].
float Lerp(float a, float b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
/// As Lerp, with `t` unclamped (extrapolates outside [0, 1]).
float LerpUnclamped(float a, float b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when `a` == `b`.
float InverseLerp(float a, float b, float value);

/// `current` moved towards `target` by at most `maxDelta`, never overshooting.
float MoveTowards(float current, float target, float maxDelta);
/// `current` moved towards `target` by at most `maxDistanceDelta` along the line between them.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

/// Lerp of angles in degrees along the shortest way round; `t` clamped to [0, 1].
float LerpAngle(float a, float b, float t);
/// MoveTowards of angles in degrees along the shortest way round; returns `target` itself once within
/// reach, otherwise a value that may leave [0, 360).
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Distance between two points.
float Distance(const glm::vec3& a, const glm::vec3& b);

}  // namespace engine
