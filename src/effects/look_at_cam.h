#pragma once
// Turns its object toward a target, or the main camera, after every frame: a smooth turn with
// the vertical angle toward the target limited (a floating icon that faces the player).

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

enum class LookType { None = 0, Camera = 1 };

class LookAtCam : public engine::Behaviour {
public:
    LookType lookType = LookType::None;
    engine::Ref<engine::GameObject> lookTarget;
    /// The largest vertical angle toward the target, in degrees.
    float maxYawAngle = 45;
    float rotationSpeed = 45;
    bool fixY = false;
    float yAngle = 1;

    /// One turning step toward a world point.
    void LookTowards(glm::vec3 lookPosition);
    /// `point` projected on the plane through `planePoint` with normal `planeNormal` (a normal
    /// of length 0.00001 or less leaves it unchanged).
    static glm::vec3 ProjectPointOnPlane(glm::vec3 planeNormal, glm::vec3 planePoint, glm::vec3 point);
    /// Destroys the own object after `x` seconds of game time.
    void DestroyMe(float x);

protected:
    void LateUpdate() override;
};
