/*
 * Each switched-on channel takes the same path: its Initialize method sets any start pose and arms
 * two flags, then starts a routine that waits, launches the tween and feeds pauses into its delay.
 * DelayManager is written once for the three channels; PausesOf, CanPause, MayDrawPause, Record
 * and Launch map a Channel value to that channel's settings, flags and tween. The public MoveTo,
 * RotateTo and ScaleTo calls skip this path and go straight to Request, where the channels'
 * launches end up too. DestroyTweens removes tweens by kind, whether a channel or a service call
 * started them.
 */
#include "effects/mrs_manager.h"

#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"

using engine::EaseType;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::TweenKind;

namespace {

// Pause between the launch and the write of a fixed pause, so it lands during the first cycle.
constexpr float kFixedPauseWriteDelay = 0.05f;
// A random pause may reach a little past its upper bound.
constexpr float kRandomPauseSlack = 0.01f;
// One unit of `rotations` mode.
constexpr float kDegreesPerRotation = 720.0f;

// A world point in the space a local position of `t` is given in.
glm::vec3 InParentSpace(const Transform& t, glm::vec3 world) {
    return t.Parent() ? t.Parent()->InverseTransformPoint(world) : world;
}

void PlaceAt(Transform& t, bool local, glm::vec3 position) {
    if (local)
        t.SetLocalPosition(position);
    else
        t.SetPosition(position);
}

}  // namespace

// [SECTION] Self-motion

void MRS_Manager::OnEnable() {
    // isOnEnable divides the channels between the two hooks: those with it set begin here and
    // begin again on a later enable, the others begin once in Start.
    if (movementProps.moveNow == MoveNow::yes && movementProps.isOnEnable) InitializeMove();
    if (rotationProps.rotateNow == RotateNow::yes && rotationProps.isOnEnable) InitializeRotate();
    if (scaleProps.scaleNow == ScaleNow::yes && scaleProps.isOnEnable) InitializeScale();
}

void MRS_Manager::Start() {
    if (movementProps.moveNow == MoveNow::yes && !movementProps.isOnEnable) InitializeMove();
    if (rotationProps.rotateNow == RotateNow::yes && !rotationProps.isOnEnable) InitializeRotate();
    if (scaleProps.scaleNow == ScaleNow::yes && !scaleProps.isOnEnable) InitializeScale();

    // Picks up the tweens already on the object, so a channel can have a record without having
    // launched anything itself. Where several share a kind, the last one in the list is kept.
    for (Tween* tween : GetGameObject().GetComponents<Tween>()) {
        switch (tween->Kind()) {
            case TweenKind::move:
                moveTween = tween;
                break;
            case TweenKind::rotate:
                rotateTween = tween;
                break;
            case TweenKind::scale:
                scaleTween = tween;
                break;
        }
    }
}

void MRS_Manager::InitializeMove() {
    MovementProperties& p = movementProps;
    Transform& t = GetTransform();
    if (p.fromCurrentPosition) {
        // The first run only remembers where the object stands. Later runs put it back there
        // before moving again, or onto its parent when relativeToParent is set, so a repeated move
        // doesn't begin from where the last one stopped. tempPos is read and written in the space
        // isLocal selects.
        if (!isSet) {
            isSet = true;
            tempPos = p.isLocal ? t.LocalPosition() : t.Position();
        } else if (p.relativeToParent && t.Parent()) {
            // The parent's position: the origin of its space, or its world position.
            PlaceAt(t, p.isLocal, p.isLocal ? glm::vec3(0) : t.Parent()->Position());
        } else {
            PlaceAt(t, p.isLocal, tempPos);
        }
        // A target point replaces moveToPosition, and only in this start mode. It is sampled once
        // per initialization, so the tween heads for where the point was, not where it goes later.
        if (const Transform* target = p.targetPoint.Get())
            p.moveToPosition = p.isLocal ? InParentSpace(t, target->Position()) : target->Position();
    } else if (p.moveFrom) {
        PlaceAt(t, p.isLocal, p.moveFromPosition);
    }
    // Both flags must be set before the routine starts, because an earlier run can leave them
    // false: a fixed pause clears canMove when done, and a routine dropped during a random pause
    // never gives setMoveDelay back.
    canMove = true;
    setMoveDelay = true;
    StartRoutine(MovementDelayManager(this));
}

void MRS_Manager::InitializeRotate() {
    canRorate = true;
    setRotationDelay = true;
    StartRoutine(RotationDelayManager(this));
}

void MRS_Manager::InitializeScale() {
    canScale = true;
    setScaleDelay = true;
    // Without fromTo the tween starts from whatever scale the object has now. The start scale is
    // applied before the start delay, so it already shows during the wait.
    if (scaleProps.fromTo) GetTransform().SetLocalScale(scaleProps.scaleFrom);
    StartRoutine(ScaleDelayManager(this));
}

// Each channel keeps the tween it launched, so its pauses reach the tween that is running.
void MRS_Manager::MovementHandler() {
    const MovementProperties& p = movementProps;
    moveTween = Request(&GetGameObject(), TweenKind::move, p.moveToPosition, p.moveTime, p.isLocal,
                        p.ignoreTimeScale, p.easeType, p.loopType);
}

void MRS_Manager::RotationHandler() {
    const RotationProperties& p = rotationProps;
    glm::vec3 target;
    switch (p.rotationType) {
        case RotationType::angle:
            target = p.rotationAngle;
            break;
        case RotationType::rotations:
            // An angle of (0, 0, 0.5) becomes a target of 360 degrees about z.
            target = p.rotationAngle * kDegreesPerRotation;
            break;
        default:
            // An unknown type launches nothing and leaves rotateTween as it was.
            return;
    }
    rotateTween = Request(&GetGameObject(), TweenKind::rotate, target, p.rotationTime, p.isLocal,
                          p.ignoreTimeScale, p.easeType, p.loopType);
}

void MRS_Manager::ScaleHandler() {
    const ScaleProperties& p = scaleProps;
    scaleTween = Request(&GetGameObject(), TweenKind::scale, p.scaleTo, p.scaleTime, p.isLocal,
                         p.ignoreTimeScale, p.easeType, p.loopType);
}

engine::Routine MRS_Manager::MovementDelayManager(MRS_Manager* self) {
    co_await DelayManager(self, Channel::move);
}
engine::Routine MRS_Manager::RotationDelayManager(MRS_Manager* self) {
    co_await DelayManager(self, Channel::rotate);
}
engine::Routine MRS_Manager::ScaleDelayManager(MRS_Manager* self) {
    co_await DelayManager(self, Channel::scale);
}

// Start delay, launch, then the pause loop: a fixed pause is written once into the running
// tween; a random pause is drawn anew once per cycle. Pauses apply only to game-time tweens.
engine::Routine MRS_Manager::DelayManager(MRS_Manager* self, Channel channel) {
    const Pauses first = self->PausesOf(channel);
    if (first.startDelay) {
        // The start delay runs on the same clock as the tween, so a real-time channel still starts
        // while game time is slowed or stopped.
        if (first.ignoreTimeScale)
            co_await engine::WaitForSecondsRealtime{first.startDelayValue};
        else
            co_await engine::WaitForSeconds{first.startDelayValue};
    }
    self->Launch(channel);

    // The settings are read again because they may have changed during the start delay. With no
    // pause switched on, or on a real-time channel, the routine ends here and the tween carries on
    // without it.
    const Pauses after = self->PausesOf(channel);
    if ((!after.fix && !after.random) || after.ignoreTimeScale) co_return;

    while (self->CanPause(channel)) {
        const Pauses p = self->PausesOf(channel);
        // When both pause kinds are on, a positive fixed pause wins. A fixed value of 0 falls
        // through to the random branch if that one is on.
        if (p.fix && p.fixValue > 0) {
            co_await engine::WaitForSeconds{kFixedPauseWriteDelay};
            // The tween and the value are both fetched after the wait, since either may have
            // changed in the meantime; if the tween is gone, nothing is written.
            if (Tween* tween = self->Record(channel).Get()) tween->delay = self->PausesOf(channel).fixValue;
            // CanPause returns a reference to the channel's flag, so this assignment ends the
            // loop: one write is enough for a pause that stays the same.
            self->CanPause(channel) = false;
        } else if (p.random && p.minValue >= 0 && p.maxValue > 0) {
            Tween* tween = self->Record(channel).Get();
            // If there is no tween yet, no pause is drawn and the loop tries again on the next
            // frame.
            if (self->MayDrawPause(channel) && tween) {
                self->MayDrawPause(channel) = false;
                // Bounds of 1 and 2 draw from 1 to 2.01.
                const float pause = engine::Random::Range(p.minValue, p.maxValue + kRandomPauseSlack);
                tween->delay = pause;
                // Waits out the pause and one tween duration before the next draw, keeping roughly
                // in step with the tween's cycles: a pause of 1.5 with a cycle of 2 waits 3.5
                // seconds. The tween pointer isn't used after this wait; the next pass looks it up
                // again.
                co_await engine::WaitForSeconds{pause + p.cycleTime};
                self->MayDrawPause(channel) = true;
            }
        } else {
            // No usable pause is left, for example a random one with an upper bound of 0, so the
            // loop stops.
            self->CanPause(channel) = false;
        }
        // Giving up a frame on every pass keeps the loop from spinning without end while it waits
        // for a tween to appear.
        co_await engine::NextFrame{};
    }
}

MRS_Manager::Pauses MRS_Manager::PausesOf(Channel channel) const {
    switch (channel) {
        case Channel::move: {
            const MovementProperties& p = movementProps;
            // These values fill Pauses by position, so their order must follow its fields.
            // Swapping two floats, such as the minimum and maximum, would still compile.
            return {p.startDelay,        p.startMoveDelay,  p.fixMoveDelay,
                    p.fixMoveDelayValue, p.randomMoveDelay, p.minMoveDelayValue,
                    p.maxMoveDelayValue, p.moveTime,        p.ignoreTimeScale};
        }
        case Channel::rotate: {
            const RotationProperties& p = rotationProps;
            return {p.startDelay,
                    p.startRotationDelay,
                    p.fixRotationDelay,
                    p.fixRotationDelayValue,
                    p.randomRotationDelay,
                    p.minRotationDelayValue,
                    p.maxRotationDelayValue,
                    p.rotationTime,
                    p.ignoreTimeScale};
        }
        case Channel::scale: {
            const ScaleProperties& p = scaleProps;
            return {p.startDelay,         p.startScaleDelay,  p.fixScaleDelay,
                    p.fixScaleDelayValue, p.randomScaleDelay, p.minScaleDelayValue,
                    p.maxScaleDelayValue, p.scaleTime,        p.ignoreTimeScale};
        }
    }
    // Reached only with a value outside the enum; the defaults have every delay switched off.
    return {};
}

// The result is a reference so that DelayManager can clear the member itself; a copy would leave
// its loop running. The same holds for MayDrawPause. Whatever is neither move nor rotate counts as
// scale.
bool& MRS_Manager::CanPause(Channel channel) {
    return channel == Channel::move ? canMove : channel == Channel::rotate ? canRorate : canScale;
}

bool& MRS_Manager::MayDrawPause(Channel channel) {
    return channel == Channel::move     ? setMoveDelay
           : channel == Channel::rotate ? setRotationDelay
                                        : setScaleDelay;
}

engine::Ref<Tween>& MRS_Manager::Record(Channel channel) {
    return channel == Channel::move ? moveTween : channel == Channel::rotate ? rotateTween : scaleTween;
}

// The handlers read the settings at this moment, after the start delay, so edits made during the
// wait reach the tween.
void MRS_Manager::Launch(Channel channel) {
    switch (channel) {
        case Channel::move:
            MovementHandler();
            break;
        case Channel::rotate:
            RotationHandler();
            break;
        case Channel::scale:
            ScaleHandler();
            break;
    }
}

// [SECTION] Tween service

Tween* MRS_Manager::Request(GameObject* target, TweenKind kind, glm::vec3 to, float time, bool local,
                            bool realTime, EaseType ease, LoopType loop) const {
    // isLocal, easeType, loopType and ignoreTimeScale are the class's key strings here, not the
    // settings fields of the same names; the values come from the parameters.
    engine::TweenArgs args;
    args.Set(xAxis, to.x)
        .Set(yAxis, to.y)
        .Set(zAxis, to.z)
        .Set(tweenTime, time)
        .Set(isLocal, local)
        .Set(ignoreTimeScale, realTime)
        .Set(easeType, ease)
        .Set(loopType, loop);
    // The channel handlers store the returned tween so they can write pauses to it later, while
    // the service calls drop it.
    return Tween::Launch(target, kind, args);
}

void MRS_Manager::MoveTo(glm::vec3 targetPos, float moveTime, bool moveLocal, bool unscaleTime, EaseType ease,
                         LoopType loop) {
    Request(&GetGameObject(), TweenKind::move, targetPos, moveTime, moveLocal, unscaleTime, ease, loop);
}

void MRS_Manager::MoveTo(Transform* targetPoint, float moveTime, bool moveLocal, bool unscaleTime,
                         EaseType ease, LoopType loop) {
    if (!targetPoint) {
        engine::Debug::LogWarningf("'{}' was asked to move to no target point", GetGameObject().Name());
        return;
    }
    // A local move goes to the target's world position expressed in the parent's space.
    const glm::vec3 world = targetPoint->Position();
    // With an unrotated, unscaled parent at (10, 0, 0) and a target at (12, 0, 0), a local move
    // goes to (2, 0, 0). Without a parent, both spaces are the same.
    const glm::vec3 to = moveLocal ? InParentSpace(GetTransform(), world) : world;
    Request(&GetGameObject(), TweenKind::move, to, moveTime, moveLocal, unscaleTime, ease, loop);
}

void MRS_Manager::MoveTo(GameObject* targetObj, glm::vec3 targetPos, float moveTime, bool moveLocal,
                         bool unscaleTime, EaseType ease, LoopType loop) {
    Request(targetObj, TweenKind::move, targetPos, moveTime, moveLocal, unscaleTime, ease, loop);
}

void MRS_Manager::RotateTo(glm::vec3 targetRotation, float rotationTime, bool rotateLocal, bool unscaleTime,
                           EaseType ease, LoopType loop) {
    Request(&GetGameObject(), TweenKind::rotate, targetRotation, rotationTime, rotateLocal, unscaleTime, ease,
            loop);
}

void MRS_Manager::RotateTo(GameObject* targetObj, glm::vec3 targetRotation, float rotationTime,
                           bool rotateLocal, bool unscaleTime, EaseType ease, LoopType loop) {
    Request(targetObj, TweenKind::rotate, targetRotation, rotationTime, rotateLocal, unscaleTime, ease, loop);
}

void MRS_Manager::ScaleTo(glm::vec3 targetScale, float scaleTime, bool scaleLocal, bool unscaleTime,
                          EaseType ease, LoopType loop) {
    Request(&GetGameObject(), TweenKind::scale, targetScale, scaleTime, scaleLocal, unscaleTime, ease, loop);
}

void MRS_Manager::ScaleTo(GameObject* refObj, glm::vec3 targetScale, float scaleTime, bool scaleLocal,
                          bool unscaleTime, EaseType ease, LoopType loop) {
    Request(refObj, TweenKind::scale, targetScale, scaleTime, scaleLocal, unscaleTime, ease, loop);
}

void MRS_Manager::DestroyTweens(std::string_view tweenType) {
    // The match is exact and case-sensitive: "Move" is logged and destroys nothing.
    if (tweenType != "move" && tweenType != "rotate" && tweenType != "scale") {
        engine::Debug::LogWarningf("'{}' has no tween kind '{}' to destroy", GetGameObject().Name(),
                                   tweenType);
        return;
    }
    // Channel routines are not stopped by this: one still in its start delay launches its tween
    // afterwards.
    for (Tween* tween : GetGameObject().GetComponents<Tween>())
        if (tween->Type() == tweenType) engine::Destroy(tween);
}
