#pragma once
// A walking character: it walks to a destination along the corners of a navigation path,
// turns to face the destination's way on arrival, then runs the walk's arrival action once.
// Customers are built on it.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/navigation/nav_mesh.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
}

class QV_CharacterBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> myAnimator;
    /// Metres per second of game time.
    float moveSpeed = 1;
    /// Turning factor per second of game time.
    float rotateSpeed = 1;
    /// Test switch: when set, the character walks once to targetPoint.
    bool setDestination = false;
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::Transform> my_Target;
    bool canMove = false;
    bool adjustRotation = false;
    /// The destination is an exit: the character goes 0.3 s after it arrives.
    bool isFinalPosition = false;
    /// On arrival the character stands exactly on the destination's x and z.
    bool setPosition = false;
    std::string animType = "Walk";
    engine::NavMeshPath meshPath;
    int pathIndex = 0;
    std::function<void()> destinationCall;

    /// Walks to `targetPoint` playing `animationType`; `isFinal` marks an exit, `canSet` snaps x
    /// and z on arrival, and `eventCall` runs once after the final turn. A new walk ends the one
    /// running at once. A missing target is ignored.
    void SetDestination(engine::Transform* targetPoint, std::string animationType, bool isFinal, bool canSet,
                        std::function<void()> eventCall);
    void PlayAnimation(std::string_view targetAnim);
    /// True from a walk's start until its arrival action has run.
    bool IsWalking() const { return walking_; }

protected:
    void Update() override;
    /// A walk found no complete path: it is dropped (logged). An exit walk removes the
    /// character 0.3 s later; characters may add what they do instead of the walk.
    virtual void OnNoPath();

private:
    static engine::Routine MoveNow(QV_CharacterBehaviour* self, std::string animationType);
    bool FindPath();
    void FollowPath();
    void FinalTurn();
    void Arrive();

    engine::RoutineHandle moveRoutine_;
    int pathBuild_ = -1;
    bool walking_ = false;
};
