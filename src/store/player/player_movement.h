#pragma once
// The player's walk: the on-screen stick (or WASD and the arrows through it) moves the body on
// the floor at walkSpeed, relative to where it faces, sliding along walls and furniture.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class CharacterController;
class OnScreenJoystick;
}  // namespace engine

class PlayerMovement : public engine::Behaviour {
public:
    /// Metres per second at full stick.
    float walkSpeed = 3;
    engine::Ref<engine::OnScreenJoystick> joystick;
    engine::Ref<engine::CharacterController> controller;
    bool canMove = true;

protected:
    void Update() override;
};
