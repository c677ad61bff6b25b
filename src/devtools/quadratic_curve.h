#pragma once
// Developer tool: on the Space key, moves a target along a quadratic curve between two points,
// lifted in the middle, after a 2-second wait; the scene view marks 20 points of the curve.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Transform;
}

class QuadraticCurve : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _Target;
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;
    /// Needed for the scene-view points; it does not shape the curve.
    engine::Ref<engine::Transform> centerPoint;
    float _Height = 0;

    /// The point of the curve at `t` (clamped to 0..1).
    glm::vec3 Evaluate(float t) const;
    /// The scene view's marks: Evaluate(i / 20) for i = 0..19 (none without the three points).
    std::vector<glm::vec3> ScenePoints() const;

protected:
    void Update() override;

private:
    static engine::Routine MoveToPoint(QuadraticCurve* self, engine::Ref<engine::Transform> target);
};
