#pragma once
// Spins a target about its own z axis at a steady rate of game time (a loading spinner).

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
}

class RotateCircle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Target;
    /// Degrees per second of game time.
    float rotationSpeed = 2;

protected:
    void Update() override;
};
