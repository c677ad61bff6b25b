// The walking character: its walk's pause, path and corners, the final turn and the arrival.

#include "store/customers/character_behaviour.h"

#include "platform/animation/animator.h"
#include "platform/app/log.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Real seconds spent in Idle before a path is looked for.
constexpr float kWalkPause = 0.1f;
constexpr float kCornerReached = 0.1f;
// In degrees, unlike the distance above.
constexpr float kTurnDone = 0.1f;
constexpr float kExitLife = 0.3f;

// A turn about the vertical only: the yaw looking along a direction in the floor's plane.
glm::quat YawAlong(glm::vec3 direction) {
    // With x given first, a direction along +z is 0° and one along +x is 90°.
    return engine::QuatFromEuler({0, glm::degrees(std::atan2(direction.x, direction.z)), 0});
}

glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

// The difference between two angles the short way round (359° and 1° differ by 2°).
float AngleBetween(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

}  // namespace

void QV_CharacterBehaviour::SetDestination(engine::Transform* target, std::string animationType, bool isFinal,
                                           bool canSet, std::function<void()> eventCall) {
    // Returns before anything is touched, so a walk already running carries on.
    if (!target) return;
    // The new walk replaces the old at once, so no old turn or corner can fire its action.
    StopRoutine(moveRoutine_);
    canMove = false;
    adjustRotation = false;
    pathIndex = 0;
    meshPath.Clear();
    destinationCall = std::move(eventCall);
    // Copied here because the string is moved into the routine below.
    animType = animationType;
    my_Target = target;
    isFinalPosition = isFinal;
    setPosition = canSet;
    walking_ = true;
    moveRoutine_ = StartRoutine(MoveNow(this, std::move(animationType)));
}

// Runs the start of a walk: idle, pause, path, then animation. canMove is set last, so Update
// moves nothing until there is a path to follow.
engine::Routine QV_CharacterBehaviour::MoveNow(QV_CharacterBehaviour* self, std::string animationType) {
    self->PlayAnimation("Idle");
    co_await engine::WaitForSecondsRealtime{kWalkPause};
    self->pathIndex = 0;
    if (!self->FindPath()) {
        // Cleared before OnNoPath, since an override may start another walk there, which sets the
        // flag again.
        self->walking_ = false;
        self->OnNoPath();
        co_return;
    }
    self->PlayAnimation(animationType);
    self->canMove = true;
}

bool QV_CharacterBehaviour::FindPath() {
    const engine::Transform* target = my_Target.Get();
    if (!target) return false;
    // Remembers which build of the mesh this path belongs to; FollowPath compares it each frame
    // and searches again when it differs. It is stored even if the search fails.
    pathBuild_ = engine::NavMesh::BuildCount();
    if (engine::NavMesh::CalculatePath(GetTransform().Position(), target->Position(), meshPath)) return true;
    engine::Debug::LogWarningf("{}: no path to {}; the walk is dropped", GetGameObject().Name(),
                               target->GetGameObject().Name());
    meshPath.Clear();
    return false;
}

// Only exit walkers are removed; with this base version, others stay where they stopped.
void QV_CharacterBehaviour::OnNoPath() {
    if (isFinalPosition) engine::Destroy(&GetGameObject(), kExitLife);
}

void QV_CharacterBehaviour::PlayAnimation(std::string_view targetAnim) {
    if (engine::Animator* animator = myAnimator.Get()) animator->Play(targetAnim);
}

void QV_CharacterBehaviour::Update() {
    if (setDestination) {
        setDestination = false;
        SetDestination(targetPoint.Get(), "Walk", false, true, {});
    }
    // Following comes before turning, so a walk that arrives in this frame also begins its final
    // turn in it.
    if (canMove) FollowPath();
    if (adjustRotation) FinalTurn();
}

void QV_CharacterBehaviour::FollowPath() {
    if (!my_Target) return;
    // The mesh changed under the walk (a piece was placed across it): find the way again.
    if (pathBuild_ != engine::NavMesh::BuildCount()) {
        // The new path starts from the present position, so the old corner index no longer
        // applies.
        pathIndex = 0;
        if (!FindPath()) {
            canMove = false;
            walking_ = false;
            OnNoPath();
            return;
        }
    }
    if (pathIndex < 0 || pathIndex >= static_cast<int>(meshPath.corners.size())) return;
    engine::Transform& self = GetTransform();
    const glm::vec3 corner = meshPath.corners[static_cast<std::size_t>(pathIndex)];
    const float step = engine::Time::DeltaTime();
    glm::vec3 position = self.Position();
    glm::vec3 towards = corner - position;
    towards.y = 0;
    // The first corner causes no turn, and a nearly zero direction is skipped because it has no
    // meaningful yaw. Height was dropped above for the turn only; the move below keeps it.
    if (pathIndex > 0 && glm::length(towards) > 1e-5f)
        self.SetRotation(Nlerp(self.Rotation(), YawAlong(towards), step * rotateSpeed));
    const glm::vec3 offset = corner - position;
    const float distance = glm::length(offset);
    const float travel = step * moveSpeed;
    // At speed 1 and a 0.02 s frame, travel is 0.02: a corner 0.015 away is landed on exactly
    // rather than overshot. Taking the corner when distance is 0 also avoids dividing by zero.
    position = distance <= travel ? corner : position + offset / distance * travel;
    self.SetPosition(position);
    if (glm::distance(position, corner) > kCornerReached) return;
    // Coming within 0.1 of a corner is enough to move on to the next; after the last one the walk
    // arrives.
    if (++pathIndex >= static_cast<int>(meshPath.corners.size())) Arrive();
}

// Hands over from following to the final turn. walking_ stays true, because the arrival action has
// not run yet.
void QV_CharacterBehaviour::Arrive() {
    pathIndex = 0;
    canMove = false;
    adjustRotation = true;
    engine::Transform& self = GetTransform();
    // Takes x and z from the target but keeps the character's own height.
    if (setPosition)
        if (const engine::Transform* target = my_Target.Get())
            self.SetPosition({target->Position().x, self.Position().y, target->Position().z});
    // Any other animation keeps playing after arrival.
    if (animType == "Walk") PlayAnimation("Idle");
    if (isFinalPosition) engine::Destroy(&GetGameObject(), kExitLife);
}

void QV_CharacterBehaviour::FinalTurn() {
    const engine::Transform* target = my_Target.Get();
    if (!target) return;
    engine::Transform& self = GetTransform();
    // Only the target's yaw counts, so a tilted target doesn't tilt the character.
    const glm::quat facing = engine::QuatFromEuler({0, target->EulerAngles().y, 0});
    self.SetRotation(Nlerp(self.Rotation(), facing, engine::Time::DeltaTime() * rotateSpeed));
    // 359.95° against 0.02° is 0.07° apart, so the turn is done and the next lines set the exact
    // facing.
    if (AngleBetween(target->EulerAngles().y, self.EulerAngles().y) > kTurnDone) return;
    adjustRotation = false;
    self.SetRotation(facing);
    // Must come before the action, which may start a new walk and set the flag again.
    walking_ = false;
    // Taken out first: the action may start the next walk, which sets its own.
    std::function<void()> call = std::move(destinationCall);
    // A moved-from std::function has unspecified contents, so it is emptied explicitly.
    destinationCall = {};
    if (call) call();
}
