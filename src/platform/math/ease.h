#pragma once
// Easing curves of the tweening library, as pure functions of the progress t in [0, 1].

#include <optional>
#include <string_view>

namespace engine {

/// The easing curves; enumerators are spelt as authored data names them.
enum class EaseType {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    spring,
    punch,
};

/// Number of easing curves.
inline constexpr int kEaseTypeCount = static_cast<int>(EaseType::punch) + 1;

/// The eased value at progress `t` (clamped to [0, 1]): 0 at t = 0 and 1 at t = 1, except `punch`,
/// a decaying shake that starts and ends at 0 (its first swing peaks near 0.63), meant to be scaled by an
/// amplitude and added to a rest value.
float Ease(EaseType type, float t);

/// The curve named `name` exactly as spelt in the enumeration ("easeOutBack"), or none.
std::optional<EaseType> EaseTypeFromName(std::string_view name);

/// The name of a curve ("easeOutBack"); an empty view for a value outside the enumeration.
std::string_view EaseTypeName(EaseType type);

}  // namespace engine
