/*
 * Gives PhysicsWorld the capsule to move and turns each move's result into contact flags and a
 * velocity. SimpleMove goes through Move, so its grounded test reads the flags left by the
 * previous Move.
 */
#include "platform/physics/character_controller.h"

#include "platform/core/context.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace engine {

ShapeDesc CharacterController::Shape() const {
    ShapeDesc desc;
    desc.kind = ShapeDesc::Kind::Capsule;
    desc.radius = radius;
    desc.height = std::max(height.Get(), 2 * radius);
    desc.direction = 1;
    return desc;
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    glm::vec3 moved(0);
    flags_ = Ctx().Module<PhysicsWorld>().MoveCharacter(*this, motion, moved);
    const float step = Time::DeltaTime();
    velocity_ = step > 0 ? moved / step : glm::vec3(0);
    return flags_;
}

CollisionFlags CharacterController::SimpleMove(glm::vec3 speed) {
    const float step = Time::DeltaTime();
    // Falling starts over from rest each time the controller stands on something.
    if (IsGrounded()) fallSpeed_ = 0;
    // After the reset one step of gravity remains, -0.1962 for -9.81 and a 0.02 s step, which
    // presses the controller down so that Move meets the ground again.
    fallSpeed_ += Physics::Gravity().y * step;
    Move(glm::vec3(speed.x * step, fallSpeed_ * step, speed.z * step));
    return flags_;
}

}  // namespace engine
