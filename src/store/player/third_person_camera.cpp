#include "store/player/third_person_camera.h"

#include "platform/input/touch_pad.h"
#include "platform/math/euler.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

void ThirdPersonCamera::Start() {
    yaw = startYaw;
    pitch = initialAngle;
    Apply();
}

void ThirdPersonCamera::LateUpdate() {
    if (canLook)
        if (const engine::TouchPad* pad = touchPad.Get()) {
            const glm::vec2 delta = pad->Delta() * degreesPerPixel * sensitivity;
            yaw += delta.x;
            // Screen y grows upwards: dragging up looks up.
            pitch -= delta.y;
        }
    Apply();
}

void ThirdPersonCamera::Apply() {
    pitch = std::clamp(pitch, -maxPitch, maxPitch);
    yaw = std::fmod(yaw, 360.0f);
    if (engine::Transform* b = body.Get()) b->SetRotation(engine::QuatFromEuler({0, yaw, 0}));
    if (engine::Transform* p = pivot.Get()) p->SetLocalRotation(engine::QuatFromEuler({pitch, 0, 0}));
}

void ThirdPersonCamera::LookAlong(glm::vec3 direction) {
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    yaw = glm::degrees(std::atan2(direction.x, direction.z));
    pitch = -glm::degrees(std::asin(std::clamp(direction.y, -1.0f, 1.0f)));
    Apply();
}
