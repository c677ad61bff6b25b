/*
 * Evaluates easing curves from closed formulas and maps them to and from their names. Ease clamps
 * the progress once, then either computes the curve in its switch or calls a helper; the helpers
 * rely on that clamp. The name table is indexed by enumerator value, so both name lookups depend
 * on its order. Nothing here changes state.
 */
#include "platform/math/ease.h"

#include <array>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve scales the overshoot so each half overshoots by the same ten percent.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// Measured in u, which runs from -1 to 1, so one swing of 0.45 takes 0.225 of t.
constexpr float kInOutElasticPeriod = 0.3f * 1.5f;
constexpr float kTwoPi = 2.0f * kPi;

// Must keep the order of EaseType. A missing entry would still compile and leave an empty name at
// the end.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "linear",           "easeInQuad",  "easeOutQuad",  "easeInOutQuad",  "easeInCubic",   "easeOutCubic",
    "easeInOutCubic",   "easeInQuart", "easeOutQuart", "easeInOutQuart", "easeInQuint",   "easeOutQuint",
    "easeInOutQuint",   "easeInSine",  "easeOutSine",  "easeInOutSine",  "easeInExpo",    "easeOutExpo",
    "easeInOutExpo",    "easeInCirc",  "easeOutCirc",  "easeInOutCirc",  "easeInBounce",  "easeOutBounce",
    "easeInOutBounce",  "easeInBack",  "easeOutBack",  "easeInOutBack",  "easeInElastic", "easeOutElastic",
    "easeInOutElastic", "spring",      "punch",
};

// Four parabolic arcs of the same steepness. The scale is 2.75 squared, so the first arc reaches 1
// at t = 1/2.75, and each later offset lifts its arc to meet 1 at the joins. At t = 0.5 the second
// arc gives 7.5625 * (-0.125/2.75)^2 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    if (t < 1.0f / 2.75f) return kScale * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return kScale * t * t + 0.984375f;
}

// OutBounce mirrored in both time and value: at t = 0.5 it gives 1 - 0.765625 = 0.234375.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// The elastic curves swing with a period of `period` and amplitude 1, so the phase shift is a
// quarter period (asin(1) scaled to the period).
float InElastic(float t) {
    // The formula gives about -0.0005 at t = 0, so the ends are returned exactly.
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = kElasticPeriod / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / kElasticPeriod);
}

float OutElastic(float t) {
    // Here it is t = 1 that the formula misses, by about 0.0005.
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / kElasticPeriod) + 1.0f;
}

float InOutElastic(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = kInOutElasticPeriod / 4.0f;
    // Both halves share one wave, which is -1 at u = 0, so they meet at 0.5: -0.5 * -1 on the left
    // and 0.5 * -1 + 1 on the right.
    const float u = t * 2.0f - 1.0f;
    const float wave = std::sin((u - shift) * kTwoPi / kInOutElasticPeriod);
    if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

// A sine that speeds up as t grows, damped by the power of 1 - t, is added to t. It can pass 1 on
// the way: t = 0.5 gives about 1.05. Beyond t = 1 the power would have a negative base and give
// NaN, so t must be clamped first.
float Spring(float t) {
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
           (1.0f + 1.2f * (1.0f - t));
}

float Punch(float t) {
    // At t = 1 the decayed wave is still about 0.0008, so the rest value is forced to exactly 0.
    if (t == 0.0f || t == 1.0f) return 0.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin(t * kTwoPi / kElasticPeriod);
}

}  // namespace

float Ease(EaseType type, float t) {
    // Keeps the square roots and fractional powers below within their domain.
    t = Clamp01(t);
    switch (type) {
        case EaseType::linear:
            return t;
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            return t * (2.0f - t);
        // The in-out curves run the in curve at half size up to t = 0.5 and its mirror image after
        // it: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case EaseType::easeInOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case EaseType::easeInOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case EaseType::easeInQuart:
            return t * t * t * t;
        case EaseType::easeOutQuart: {
            const float u = t - 1.0f;
            // An even power of the negative u is positive, so it is subtracted; the cubic and
            // quintic curves add their odd powers.
            return 1.0f - u * u * u * u;
        }
        case EaseType::easeInOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 1.0f - 0.5f * u * u * u * u;
        }
        case EaseType::easeInQuint:
            return t * t * t * t * t;
        case EaseType::easeOutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case EaseType::easeInOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case EaseType::easeInSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case EaseType::easeOutSine:
            return std::sin(t * kPi * 0.5f);
        case EaseType::easeInOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case EaseType::easeInExpo:
            // The power is still 2^-10, about 0.001, at t = 0, hence the exact case. The other
            // expo curves do the same at the ends they miss.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseType::easeOutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::easeInOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case EaseType::easeInCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EaseType::easeOutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case EaseType::easeInOutCirc: {
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            const float v = u - 2.0f;
            return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
        }
        case EaseType::easeInBounce:
            return InBounce(t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case EaseType::easeInBack:
            // Dips to about -0.1 near t = 0.42 before rising, so callers must accept values
            // outside [0, 1].
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case EaseType::easeOutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case EaseType::easeInOutBack: {
            const float s = kInOutBackOvershoot;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            // v runs from -1 to 0 over the second half, and both halves give 0.5 where they meet.
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
        case EaseType::easeInElastic:
            return InElastic(t);
        case EaseType::easeOutElastic:
            return OutElastic(t);
        case EaseType::easeInOutElastic:
            return InOutElastic(t);
        case EaseType::spring:
            return Spring(t);
        case EaseType::punch:
            return Punch(t);
    }
    // Reached only by a value outside the enumeration, which is treated as linear. With no default
    // case, a compiler can warn about an enumerator left out of the switch.
    return t;
}

std::optional<EaseType> EaseTypeFromName(std::string_view name) {
    for (int i = 0; i < kEaseTypeCount; ++i) {
        if (kNames[i] == name) return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

std::string_view EaseTypeName(EaseType type) {
    const int index = static_cast<int>(type);
    // An enum may hold any cast integer, so both bounds are checked before indexing.
    if (index < 0 || index >= kEaseTypeCount) return {};
    return kNames[index];
}

}  // namespace engine
