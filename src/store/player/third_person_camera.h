#pragma once
// The player's eye view: yaw turns the player's body, pitch tilts the pivot the camera hangs
// on (kept within ±maxPitch). The look pad (or a right-button drag) turns it, scaled by the
// sensitivity. The pivot's home parent is remembered so the view can be lent out (the
// checkout) and given back.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

namespace engine {
class TouchPad;
}

class ThirdPersonCamera : public engine::Behaviour {
public:
    /// Degrees; positive looks down.
    float pitch = 0;
    float yaw = 0;
    /// The pitch the view starts with and comes back to after the checkout.
    float initialAngle = 0;
    /// The yaw the view starts with.
    float startYaw = 0;
    float maxPitch = 70;
    /// Degrees per screen pixel of look movement, times the player's sensitivity.
    float degreesPerPixel = 0.15f;
    float sensitivity = 1;
    /// The transform that pitches (the camera's parent).
    engine::Ref<engine::Transform> pivot;
    /// Where the pivot hangs when the view is the player's own.
    engine::Ref<engine::Transform> pivotParent;
    /// The body that yaws.
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::TouchPad> touchPad;
    /// Look input is read only while this is set.
    bool canLook = true;

    /// Puts yaw and pitch on the body and the pivot now.
    void Apply();
    /// Turns the view to look along a world direction.
    void LookAlong(glm::vec3 direction);
    /// Lends the view to the counter (`isCheck`): the pivot, detached by the caller, glides to
    /// stand over `targetPoint`; or gives it back, gliding home under its parent. With
    /// `setMouseX` the yaw becomes the target's.
    void Checkingout(bool isCheck, engine::Transform* targetPoint, bool setMouseX);
    /// True while the view is lent out or gliding home: look input is ignored and neither the
    /// pivot nor the body is written.
    bool IsLent() const { return lent_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    static engine::Routine ReturnHome(ThirdPersonCamera* self);
    bool lent_ = false;
    engine::RoutineHandle returning_;
};
