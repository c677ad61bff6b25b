/*
 * Each update turns the target by rotationSpeed times the frame's time; without a target nothing
 * happens.
 */
#include "effects/rotate_circle.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

void RotateCircle::Update() {
    if (engine::GameObject* target = _Target.Get())
        target->GetTransform().Rotate({0, 0, rotationSpeed * engine::Time::DeltaTime()});
}
