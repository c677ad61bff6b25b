/*
 * Builds, compares and blends quaternions, and reads directions and angles from them, with +Z as
 * forward and +Y as up. LookRotation falls back on FromToRotation when its up vector is no help,
 * and the stepping and clamped blends all end in SlerpUnclamped, which normalises the result.
 */
#include "platform/math/rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/math/mathf.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-6f;

}  // namespace

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector this short has no usable direction, so the result is no rotation.
    if (fromLength < kTinyLength || toLength < kTinyLength) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float cosine = glm::dot(a, b);
    // Near 180 degrees both 1 + cosine and the cross product approach zero, leaving nothing to
    // normalise below.
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles to them will do; turn about the one nearest to Y.
        glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
        // The first cross product vanishes when a lies along X.
        if (glm::length(axis) < 1e-3f) axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), a);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    // Half-way quaternion: (1 + cos, a x b) normalised is the rotation by the full angle.
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < kTinyLength) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = forward / forwardLength;
    const glm::vec3 side = glm::cross(up, f);
    const float sideLength = glm::length(side);
    // Happens when up is zero or parallel to forward; the roll is then whatever the shortest turn
    // from +Z gives.
    if (sideLength < kTinyLength) return FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), f);
    const glm::vec3 right = side / sideLength;
    const glm::vec3 trueUp = glm::cross(f, right);
    // The columns are the images of X, Y and Z, and must be orthonormal for quat_cast.
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // 2 atan2(|v|, |w|) of the relative rotation keeps precision for tiny angles, unlike acos of a dot.
    const glm::quat relative = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    // A quaternion and its negation are the same rotation, so the absolute w keeps the angle
    // within 0 to 180.
    const float vectorLength = glm::length(glm::vec3(relative.x, relative.y, relative.z));
    return 2.0f * std::atan2(vectorLength, std::fabs(relative.w)) * kRad2Deg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero. Otherwise 30 degrees of a 90 degree gap becomes t = 1/3, and the
    // cap at 1 prevents overshoot.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

glm::vec3 Forward(const glm::quat& rotation) {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Right(const glm::quat& rotation) {
    return rotation * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Up(const glm::quat& rotation) {
    return rotation * glm::vec3(0.0f, 1.0f, 0.0f);
}

// Needs a direction of non-zero length. Pitch is positive upwards, the opposite sign to the x
// angle of QuatFromEuler; (1, 0, 0) gives yaw 90, pitch 0.
glm::vec2 YawPitch(glm::vec3 direction) {
    direction = glm::normalize(direction);
    // Rounding can push y just past 1, where asin would return NaN.
    return {glm::degrees(std::atan2(direction.x, direction.z)),
            glm::degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)))};
}

float WrapDegrees(float angle) {
    // The result lies in [-180, 180): 270 gives -90, and 180 gives -180, where DeltaAngle would
    // keep 180. fmod keeps the sign of its input, so negative remainders are raised by a full
    // turn.
    angle = std::fmod(angle + 180.0f, 360.0f);
    return (angle < 0 ? angle + 360.0f : angle) - 180.0f;
}

}  // namespace engine
