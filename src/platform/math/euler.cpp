#include "platform/math/euler.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kDegPerRad = 57.29577951308232;
// A float quaternion is exact to about 1e-7, but near ±90 pitch yaw and roll amplify that: whole
// angles at 89 or 91 pitch read back up to 3e-4 degrees off, so snap a little wider than that.
constexpr double kSnapDegrees = 1e-3;
// Below this cosine of the pitch, yaw and roll turn about the same axis and can't be told apart.
constexpr double kGimbalCos = 1e-5;

float ToReadBack(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    if (wrapped == 0.0) wrapped = 0.0;  // no -0 in the output
    const double whole = std::round(wrapped);
    if (std::fabs(wrapped - whole) < kSnapDegrees) wrapped = whole;
    float result = static_cast<float>(wrapped);
    if (result >= 360.0f) result = 0.0f;
    return result;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    // Composed in double so the float result is as close as it can be; Euler angles read back from
    // it near ±90 pitch magnify every error.
    const glm::dvec3 half = glm::dvec3(degrees) * (0.5 / kDegPerRad);
    const glm::dquat qx(std::cos(half.x), std::sin(half.x), 0.0, 0.0);
    const glm::dquat qy(std::cos(half.y), 0.0, std::sin(half.y), 0.0);
    const glm::dquat qz(std::cos(half.z), 0.0, 0.0, std::sin(half.z));
    return glm::quat(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
    double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
    const double norm = std::sqrt(w * w + x * x + y * y + z * z);
    if (norm == 0.0 || !std::isfinite(norm)) return glm::vec3(0.0f);
    w /= norm;
    x /= norm;
    y /= norm;
    z /= norm;

    // Entries (row, column) of the rotation matrix Ry * Rx * Rz:
    // m02 = sy cx, m22 = cy cx, m10 = cx sz, m11 = cx cz, m12 = -sx.
    const double m02 = 2.0 * (x * z + w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m20 = 2.0 * (x * z - w * y);

    // The pitch from atan2 of sine and cosine stays accurate near ±90, where asin would not.
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > kGimbalCos) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // With z = 0 the first column reads (cos y, 0, -sin y) at either pole.
        yaw = std::atan2(-m20, m00);
    }
    return glm::vec3(ToReadBack(pitch * kDegPerRad), ToReadBack(yaw * kDegPerRad),
                     ToReadBack(roll * kDegPerRad));
}

}  // namespace engine
