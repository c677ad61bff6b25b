/*
 * Computes angles through the dot product and projection through the unit normal; SignedAngle
 * takes its size from Angle and only its sign from the cross product.
 */
#include "platform/math/vector_math.h"

#include "platform/math/mathf.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

float Angle(const glm::vec3& u, const glm::vec3& v) {
    const float lengths = glm::length(u) * glm::length(v);
    if (lengths < kVectorEpsilon * kVectorEpsilon) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    return std::acos(Clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const glm::vec3& u, const glm::vec3& v, const glm::vec3& axis) {
    const float angle = Angle(u, v);
    return glm::dot(glm::cross(u, v), axis) < 0 ? -angle : angle;
}

glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal) {
    const float length = glm::length(planeNormal);
    if (length <= kVectorEpsilon) return vector;
    const glm::vec3 n = planeNormal / length;
    return vector - glm::dot(vector, n) * n;
}

}  // namespace engine
