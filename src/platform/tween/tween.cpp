/*
 * Animates one game object a step per Update. Launch attaches the component, and once any start
 * delay is over Begin reads the start value and fixes the change to the target. Update then turns
 * elapsed time into a progress from 0 to 1, which Apply eases and writes to the Transform. EndRun
 * calls the callback and either destroys the tween or resets the clock for another run, which
 * reuses the same start and change.
 */
#include "platform/tween/tween.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

// Clock steps are floats summed in doubles; a run that is due within this is due.
constexpr double kTimeEpsilon = 1e-6;

// The turn from one angle to another: the plain difference, brought one full turn toward zero
// when it is more than half a turn, so targets near the start go the short way.
float Turn(float from, float to) {
    float change = to - from;
    // From 350 to 10 the difference of -340 becomes 20. Exactly 180 or -180 is left as it is, and
    // only one full turn is ever taken off.
    if (change > 180.0f)
        change -= 360.0f;
    else if (change < -180.0f)
        change += 360.0f;
    return change;
}

}  // namespace

std::string_view TweenKindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::move:
            return "move";
        case TweenKind::rotate:
            return "rotate";
        case TweenKind::scale:
            return "scale";
    }
    return {};
}

Tween::Tween(TweenKind kind, TweenOptions options)
    : delay(options.delay), kind_(kind), options_(std::move(options)) {
    waiting_ = options_.delay > 0;
    waitFor_ = options_.delay;
}

Tween* Tween::Launch(GameObject* target, TweenKind kind, TweenOptions options) {
    if (!target || target->IsDestroying()) {
        Debug::LogWarningf("a {} tween was asked for with no live object to animate", TweenKindName(kind));
        return nullptr;
    }
    return target->AddComponent<Tween>(kind, std::move(options));
}

Tween* Tween::Launch(GameObject* target, TweenKind kind, const TweenArgs& args) {
    // The arguments are converted first, so warnings about them are logged even when there is no
    // live target.
    return Launch(target, kind, args.ToOptions());
}

Tween* Tween::MoveTo(GameObject* target, TweenOptions options) {
    return Launch(target, TweenKind::move, std::move(options));
}
Tween* Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    return Launch(target, TweenKind::move, args);
}
Tween* Tween::RotateTo(GameObject* target, TweenOptions options) {
    return Launch(target, TweenKind::rotate, std::move(options));
}
Tween* Tween::RotateTo(GameObject* target, const TweenArgs& args) {
    return Launch(target, TweenKind::rotate, args);
}
Tween* Tween::ScaleTo(GameObject* target, TweenOptions options) {
    return Launch(target, TweenKind::scale, std::move(options));
}
Tween* Tween::ScaleTo(GameObject* target, const TweenArgs& args) {
    return Launch(target, TweenKind::scale, args);
}

int Tween::Stop(GameObject* target) {
    if (!target) return 0;
    const auto tweens = target->GetComponents<Tween>();
    // Tweens still waiting out their first delay are destroyed and counted too.
    for (Tween* tween : tweens) Destroy(tween);
    return static_cast<int>(tweens.size());
}

void Tween::Update() {
    if (waiting_) {
        // Start delays are game time whatever clock the run uses.
        waited_ += Time::DeltaTime();
        if (waited_ + kTimeEpsilon < waitFor_) return;
        waiting_ = false;
        elapsed_ = 0;
        if (!begun_) Begin();
        // The frame that ends a wait does not move the object; the run's first step comes with the
        // next Update. Later waits skip Begin, so a loop keeps its first start value.
        return;
    }
    if (!begun_) Begin();
    elapsed_ += options_.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A time of zero or less finishes at once, which also keeps the division below from seeing
    // zero. The last step passes exactly 1, however far the clock overshot.
    const bool done = options_.time <= 0 || elapsed_ + kTimeEpsilon >= options_.time;
    Apply(done ? 1.0f : static_cast<float>(elapsed_ / options_.time));
    if (done) EndRun();
}

void Tween::Begin() {
    begun_ = true;
    // Tweens of this kind that have not begun are spared; each will replace this one when its own
    // delay ends. A looping tween between runs counts as begun.
    for (Tween* other : GetGameObject().GetComponents<Tween>())
        if (other != this && other->kind_ == kind_ && other->begun_) Destroy(other);

    from_ = Read();
    const glm::vec3 to(options_.x.value_or(from_.x), options_.y.value_or(from_.y),
                       options_.z.value_or(from_.z));
    if (kind_ == TweenKind::rotate)
        change_ = glm::vec3(Turn(from_.x, to.x), Turn(from_.y, to.y), Turn(from_.z, to.z));
    else
        change_ = to - from_;
}

void Tween::Apply(float progress) {
    // Progress is mirrored before easing, so the way back retraces the same curve: a quarter into
    // a reversed run shows the value at 0.75.
    const float eased = Ease(options_.easeType, reversed_ ? 1.0f - progress : progress);
    Write(from_ + change_ * eased);
}

void Tween::EndRun() {
    if (options_.onComplete) {
        // The callback may stop this tween or change its delay. It runs from a local copy, and the
        // check after it keeps a stopped tween from being restarted.
        const auto callback = options_.onComplete;
        SafeCallback("a tween's end callback", callback);
        if (IsDestroying()) return;
    }
    switch (options_.loopType) {
        case LoopType::none:
            Destroy(this);
            return;
        case LoopType::loop:
            // Back to the start now, so a delay before the next run is spent there. A ping-pong
            // needs no write, as its next run starts where this one ended.
            Apply(0);
            break;
        case LoopType::pingPong:
            reversed_ = !reversed_;
            break;
    }
    // Overshoot is dropped: a 1 second run stepped by 0.4 ends at 1.2, and the next starts from 0,
    // not 0.2.
    elapsed_ = 0;
    if (delay > 0) {
        waiting_ = true;
        waited_ = 0;
        waitFor_ = delay;
    }
}

glm::vec3 Tween::Read() const {
    const Transform& t = GetTransform();
    switch (kind_) {
        case TweenKind::move:
            return options_.isLocal ? t.LocalPosition() : t.Position();
        case TweenKind::rotate:
            return options_.isLocal ? t.LocalEulerAngles() : t.EulerAngles();
        case TweenKind::scale:
            return t.LocalScale();
    }
    return glm::vec3(0);
}

// Must use the same space as Read for each kind, since the value written is the start value read
// there plus a change.
void Tween::Write(glm::vec3 value) {
    Transform& t = GetTransform();
    switch (kind_) {
        case TweenKind::move:
            if (options_.isLocal)
                t.SetLocalPosition(value);
            else
                t.SetPosition(value);
            break;
        case TweenKind::rotate:
            if (options_.isLocal)
                t.SetLocalEulerAngles(value);
            else
                t.SetEulerAngles(value);
            break;
        case TweenKind::scale:
            t.SetLocalScale(value);
            break;
    }
}

}  // namespace engine
