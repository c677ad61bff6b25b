/*
 * Each late update makes sure there is a target, then passes its current position to LookTowards,
 * which moves the rotation part of the way there. With LookType::None and no target set, nothing
 * turns. The camera found for LookType::Camera is stored in lookTarget, so the search runs again
 * only while that reference is empty.
 */
#include "effects/look_at_cam.h"

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/math/rotation.h"
#include "platform/math/vector_math.h"
#include "platform/render/camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

void LookAtCam::LateUpdate() {
    if (!lookTarget && lookType == LookType::Camera)
        if (engine::Camera* camera = engine::Camera::Main()) lookTarget = &camera->GetGameObject();
    if (engine::GameObject* target = lookTarget.Get()) LookTowards(target->GetTransform().Position());
}

void LookAtCam::LookTowards(glm::vec3 lookPosition) {
    engine::Transform& transform = GetGameObject().GetTransform();
    const glm::vec3 p = transform.Position();
    const glm::vec3 flat = ProjectPointOnPlane({0, 1, 0}, p, lookPosition);
    const float d = glm::distance(p, flat);
    // Almost straight above or below, the horizontal direction is too short to turn by, so the
    // rotation stays as it is.
    if (d <= 0.1f) return;
    float h = lookPosition.y - p.y;
    const float angle = std::atan2(h, d) * 57.29578f;
    // Past the limit only the height is shortened, which keeps the heading. With d = 2, h = 4 and
    // a limit of 45, the angle is about 63 degrees and h becomes 2 * tan(45) = 2.
    if (std::abs(angle) > maxYawAngle)
        h = d * std::tan(maxYawAngle * 0.017453292f) * (angle < 0 ? -1.0f : 1.0f);
    const glm::quat wanted = engine::LookRotation({lookPosition.x - p.x, h, lookPosition.z - p.z});
    // The share of the remaining turn is capped at 1 so that a long frame can't overshoot; speed
    // 45 at 1/60 s gives 0.75.
    transform.SetRotation(engine::Slerp(transform.Rotation(), wanted,
                                        std::min(1.0f, engine::Time::DeltaTime() * rotationSpeed)));
    if (fixY) {
        const glm::vec3 euler = transform.LocalEulerAngles();
        transform.SetLocalEulerAngles({euler.x, yAngle, euler.z});
    }
}

glm::vec3 LookAtCam::ProjectPointOnPlane(glm::vec3 planeNormal, glm::vec3 planePoint, glm::vec3 point) {
    return planePoint + engine::ProjectOnPlane(point - planePoint, planeNormal);
}

void LookAtCam::DestroyMe(float x) {
    engine::Destroy(&GetGameObject(), x);
}
