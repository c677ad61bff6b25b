/*
 * Turns the stick's direction into a level velocity on each update and gives it to the character
 * controller.
 */
#include "store/player/player_movement.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/physics/character_controller.h"

void PlayerMovement::Update() {
    engine::CharacterController* body = controller.Get();
    if (!body || !canMove) return;
    // Stays zero without an active stick, so SimpleMove still runs, with no walking speed.
    glm::vec2 stick{0};
    if (const engine::OnScreenJoystick* stickControl = joystick.Get();
        stickControl && stickControl->IsActiveAndEnabled())
        stick = stickControl->Direction();
    const engine::Transform& transform = GetTransform();
    glm::vec3 forward = transform.Forward();
    // Dropping y keeps a tilted transform from adding vertical speed.
    forward.y = 0;
    glm::vec3 right = transform.Right();
    right.y = 0;
    body->SimpleMove((right * stick.x + forward * stick.y) * walkSpeed);
}
