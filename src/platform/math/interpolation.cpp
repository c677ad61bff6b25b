/*
 * Blends and steps floats, angles and points without keeping state. The clamped forms limit t
 * through Clamp01, and the angle forms take the short way round from DeltaAngle and then work as
 * on plain numbers.
 */
#include "platform/math/interpolation.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/math/mathf.h"

namespace engine {

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A descending range works too: from 10 to 0, the value 7.5 gives
    // 0.25.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero test also protects the division below when the step is negative, which moves away
    // from the target.
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float LerpAngle(float a, float b, float t) {
    // Not wrapped: half way from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // From 350 towards 10 by 15, delta is 20 and the result is 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(b - a);
}

}  // namespace engine
