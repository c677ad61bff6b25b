#pragma once
// What a tween request says: the target components, the time, the space, the time base, the
// easing curve, the loop mode, the start delay and an optional end callback. Written with
// designated initializers: Tween::MoveTo(obj, {.x = 2, .time = 0.5f, .easeType = EaseType::easeOutBack}).

#include "platform/math/ease.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// What a tween does after a run: stop, start over from the beginning, or run back.
enum class LoopType { none, loop, pingPong };

/// What a tween animates.
enum class TweenKind { move, rotate, scale };

/// The text of a kind: "move", "rotate" or "scale".
std::string_view TweenKindName(TweenKind kind);

struct TweenOptions {
    /// Target components; a component left out keeps the value it had when the run began.
    /// Positions in world or parent space, Euler angles in degrees, or the local scale.
    std::optional<float> x{}, y{}, z{};
    /// Seconds per run.
    float time = 1;
    /// Move and rotate in the parent's space instead of world space (a scale is always local).
    bool isLocal = false;
    /// Run on the real clock, ignoring the game's time scale. The start delay is game time anyway.
    bool ignoreTimeScale = false;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    /// Seconds of game time waited before the first run (the tween's writable `delay` starts here).
    float delay = 0;
    /// Called at the end of every run (every cycle of a looping tween).
    std::function<void()> onComplete{};
};

}  // namespace engine
