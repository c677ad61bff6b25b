#pragma once
// A running tween: a component on the object it animates that moves, turns or scales it to
// target components over a time with an easing curve, in local or world space, on the game or
// the real clock, once or looping with a start delay before each restart. Tweens run in the
// frame's Update step; destroying the component (or its object) stops it.

#include "platform/core/behaviour.h"
#include "platform/tween/tween_args.h"
#include "platform/tween/tween_options.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace engine {

class GameObject;

class Tween final : public Behaviour {
public:
    /// Made by Launch (or AddComponent<Tween>(kind, options)); its run begins on its next Update.
    Tween(TweenKind kind, TweenOptions options);

    // [SECTION] Launching and stopping
    /// Attaches a tween of `kind` to `target` and returns it (null, logged, when there is no
    /// live target). Start values are read when the run begins, after the first start delay.
    /// When a tween begins, older tweens of the same kind on that object that have begun are
    /// destroyed, so the newest request of a kind wins.
    static Tween* Launch(GameObject* target, TweenKind kind, TweenOptions options);
    /// The same from named values (see TweenArgs).
    static Tween* Launch(GameObject* target, TweenKind kind, const TweenArgs& args);
    /// Moves to a position (world, or the parent's space with `isLocal`).
    static Tween* MoveTo(GameObject* target, TweenOptions options);
    static Tween* MoveTo(GameObject* target, const TweenArgs& args);
    /// Turns to Euler angles in degrees (world, or local with `isLocal`). Each angle turns by the
    /// difference to its target, less one full turn when that is more than half a turn: a target
    /// within a turn goes the short way, a farther one keeps the rest as spin (0 to 720 shows one turn).
    static Tween* RotateTo(GameObject* target, TweenOptions options);
    static Tween* RotateTo(GameObject* target, const TweenArgs& args);
    /// Scales to a local scale.
    static Tween* ScaleTo(GameObject* target, TweenOptions options);
    static Tween* ScaleTo(GameObject* target, const TweenArgs& args);
    /// Destroys every tween on the object; returns how many there were.
    static int Stop(GameObject* target);

    // [SECTION] State
    TweenKind Kind() const { return kind_; }
    /// The kind as text: "move", "rotate" or "scale".
    std::string_view Type() const { return TweenKindName(kind_); }
    const TweenOptions& Options() const { return options_; }
    /// True once the first run has begun (after the first start delay).
    bool HasBegun() const { return begun_; }
    /// True while moving: begun and not waiting out a start delay.
    bool IsRunning() const { return begun_ && !waiting_; }

    /// Seconds of game time waited before each restart of a looping tween, read when that wait
    /// begins. It starts as the options' delay, which the first run waits.
    float delay = 0;

protected:
    void Update() override;

private:
    void Begin();
    void Apply(float progress);
    void EndRun();
    glm::vec3 Read() const;
    void Write(glm::vec3 value);

    TweenKind kind_;
    TweenOptions options_;
    glm::vec3 from_{0};
    glm::vec3 change_{0};
    double elapsed_ = 0;
    double waited_ = 0;
    double waitFor_ = 0;
    bool begun_ = false;
    bool waiting_ = false;
    bool reversed_ = false;
};

}  // namespace engine
