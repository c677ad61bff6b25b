/*
 * Moves a target along a curve from pointA to pointB, bent by a control point raised above their
 * middle. Space restarts the routine, which waits and then takes position and facing from Evaluate
 * each frame. The end points are read afresh each time, so moving them during the flight reshapes
 * the curve.
 */
#include "devtools/quadratic_curve.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"

#include <glm/geometric.hpp>

glm::vec3 QuadraticCurve::Evaluate(float t) const {
    t = engine::Clamp01(t);
    const glm::vec3 a = pointA ? pointA->Position() : glm::vec3(0);
    const glm::vec3 b = pointB ? pointB->Position() : glm::vec3(0);
    // This is a control point, not the top of the curve: with ends (0, 0) and (4, 0) and a height
    // of 2 it is (2, 2), yet the curve peaks at (2, 1).
    const glm::vec3 m = (a + b) / 2.0f + glm::vec3(0, _Height, 0);
    const glm::vec3 p1 = a + (m - a) * t;
    const glm::vec3 p2 = m + (b - m) * t;
    return p1 + (p2 - p1) * t;
}

std::vector<glm::vec3> QuadraticCurve::ScenePoints() const {
    std::vector<glm::vec3> points;
    if (!pointA || !pointB || !centerPoint) return points;
    for (int i = 0; i < 20; ++i) points.push_back(Evaluate(static_cast<float>(i) / 20));
    return points;
}

void QuadraticCurve::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    StopAllRoutines();
    StartRoutine(MoveToPoint(this, _Target));
}

engine::Routine QuadraticCurve::MoveToPoint(QuadraticCurve* self, engine::Ref<engine::Transform> target) {
    co_await engine::WaitForSeconds{2};
    float t = 0;
    while (t < 1) {
        // The last step may pass 1; Evaluate clamps it, so the target ends on pointB.
        t += engine::Time::DeltaTime();
        engine::Transform* moved = target.Get();
        if (!moved) co_return;
        moved->SetPosition(self->Evaluate(t));
        const glm::vec3 ahead = self->Evaluate(t + 0.001f) - moved->Position();
        // At the end the look-ahead is the position itself: the last facing stays.
        if (glm::length(ahead) > 1e-6f) moved->LookAt(moved->Position() + ahead);
        co_await engine::NextFrame{};
    }
}
