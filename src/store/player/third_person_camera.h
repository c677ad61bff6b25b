#pragma once
// The player's eye view: yaw turns the player's body, pitch tilts the pivot the camera hangs
// on (kept within ±maxPitch). The look pad (or a right-button drag) turns it, scaled by the
// sensitivity. The pivot's home parent is remembered so the view can be lent out (the
// checkout) and given back.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine {
class TouchPad;
}

class ThirdPersonCamera : public engine::Behaviour {
public:
    /// Degrees; positive looks down.
    float pitch = 0;
    float yaw = 0;
    /// The yaw the view starts with.
    float initialAngle = 0;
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

protected:
    void Start() override;
    void LateUpdate() override;
};
