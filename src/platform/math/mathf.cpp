/*
 * Provides stateless clamping, wrapping and comparison of scalars, with the angle and ping-pong
 * helpers built on Repeat.
 */
#include "platform/math/mathf.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Repeat(float t, float length) {
    // Floor rounds down, so -30 with length 360 gives 330. Clamp absorbs rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350, 340 becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Approximately(float a, float b) {
    // The fixed floor keeps the tolerance above zero when both values are near 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace engine
