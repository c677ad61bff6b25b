/*
 * Turns the fire point and the target into a launch path each frame, draws it, and starts a flight
 * on the Space key. Update finds the offset to the target, gets speed, angle and time from
 * CalculatePathWithHeight, and hands them to DrawPath and Movement. Both take their positions from
 * PointAt, so the flight follows the drawn line. Gravity is a signed value throughout, negative
 * when it pulls down.
 */
#include "devtools/projectile.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

glm::vec3 PointAt(glm::vec3 from, const Projectile::Path& p, float t, float g) {
    return from + glm::vec3(p.v0 * t * std::cos(p.angle), p.v0 * t * std::sin(p.angle) + 0.5f * g * t * t, 0);
}

}  // namespace

// A negative discriminant gives NaN, which travels through the path's fields to the finite check
// in Update.
float Projectile::QaudraticEquation(float a, float b, float c, float sign) {
    return (sign * std::sqrt(b * b - 4 * a * c) - b) / (2 * a);
}

// With g = -10, h = 5 and a target at (10, 0), vy is 10, the roots are 0 and 2, and the later one
// is the flight time. The angle is then atan(2) and v0 about 11.2.
Projectile::Path Projectile::CalculatePathWithHeight(glm::vec3 targetPos, float h, float g) {
    const float vy = std::sqrt(-2 * g * h);
    const float a = 0.5f * g, b = vy, c = -targetPos.y;
    Path p;
    p.time = std::max(QaudraticEquation(a, b, c, 1), QaudraticEquation(a, b, c, -1));
    p.angle = std::atan(vy * p.time / targetPos.x);
    // For a target to the left both the angle and v0 are negative; their products still give an
    // upward vy and a leftward horizontal speed.
    p.v0 = vy / std::sin(p.angle);
    return p;
}

// With g = -10, an angle of 45 degrees and a target at (10, 0), v0 is 10 and the time about 1.41.
// Under downward gravity, a target above the line of launch has no real speed and v0 becomes NaN.
Projectile::Path Projectile::CalculatePath(glm::vec3 targetPos, float angle, float g) {
    const float x = targetPos.x, y = targetPos.y;
    Path p;
    p.angle = angle;
    p.v0 = std::sqrt(-g * x * x /
                     (2 * x * std::sin(angle) * std::cos(angle) - 2 * y * std::cos(angle) * std::cos(angle)));
    p.time = x / (p.v0 * std::cos(angle));
    return p;
}

std::vector<glm::vec3> Projectile::PathPoints(glm::vec3 from, const Path& path, float steps, float g) {
    const float step = std::max(steps, 0.01f);
    std::vector<glm::vec3> points;
    // Counted in whole steps, so rounding neither adds a point past the end nor leaves one unset.
    const auto count = static_cast<long>(std::ceil(path.time / step));
    // A time of 0.12 with a step of 0.05 gives a count of 3: points at 0, 0.05 and 0.10, then the
    // closing one at 0.12.
    points.reserve(static_cast<std::size_t>(count) + 1);
    for (long i = 0; i < count; ++i) {
        const float s = static_cast<float>(i) * step;
        if (s >= path.time) break;
        points.push_back(PointAt(from, path, s, g));
    }
    points.push_back(PointAt(from, path, path.time, g));
    return points;
}

void Projectile::DrawPath(const Path& path, float steps) {
    engine::LineRenderer* line = _Line.Get();
    if (!line) return;
    const float g = engine::Physics::Gravity().y;
    // Relies on Update having returned already when firePoint is empty.
    line->SetPositions(PathPoints(firePoint->Position(), path, steps, g));
}

void Projectile::Update() {
    engine::Transform* fire = firePoint.Get();
    if (!fire) return;
    const glm::vec3 f = fire->Position();
    glm::vec3 d;
    const engine::PointerState* pointer = engine::Input::Primary();
    engine::Camera* camera = engine::Camera::Main();
    if (mouseTargetPoint && pointer && pointer->held && !pointer->secondary && camera) {
        // A perspective camera maps depth 0 to its own position: take the fire point's depth.
        const float depth = camera->WorldToScreenPoint(f).z;
        const glm::vec3 world = camera->ScreenToWorldPoint({pointer->position.x, pointer->position.y, depth});
        d = {world.x - f.x, world.y - f.y, 0};
        if (engine::Transform* target = targetPoint.Get()) target->SetPosition(f + d);
    } else if (engine::Transform* target = targetPoint.Get()) {
        d = target->Position() - f;
    } else {
        return;
    }
    // The apex must not lie below the target, or the quadratic has no real root. An offset of (3,
    // 4) has length 5 and gives 6.5; (0, -4) would give -2 and is raised to 0.01.
    const float h = std::max(d.y + glm::length(d) * 0.5f, 0.01f);
    const float g = engine::Physics::Gravity().y;
    const Path path = CalculatePathWithHeight(d, h, g);
    // Without downward gravity, or with the target on the fire point, there is no path.
    if (!std::isfinite(path.time) || !std::isfinite(path.v0) || !std::isfinite(path.angle) ||
        path.time <= 0) {
        if (!loggedDegenerate_)
            engine::Debug::LogWarningf(
                "'{}' has no path to its target (gravity {}); nothing is drawn or flown",
                GetGameObject().Name(), g);
        loggedDegenerate_ = true;
        if (engine::LineRenderer* line = _Line.Get()) line->SetPositionCount(0);
        return;
    }
    loggedDegenerate_ = false;
    DrawPath(path, _Steps);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        // Ends a flight still under way, so two routines never set the position in turn.
        StopAllRoutines();
        // The start is taken at launch: the flown object may carry the fire point.
        StartRoutine(Movement(this, f, path, g));
    }
}

engine::Routine Projectile::Movement(Projectile* self, glm::vec3 from, Path path, float g) {
    float t = 0;
    while (t < path.time) {
        self->GetGameObject().GetTransform().SetPosition(PointAt(from, path, t, g));
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}
