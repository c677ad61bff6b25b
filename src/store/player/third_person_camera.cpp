#include "store/player/third_person_camera.h"

#include "effects/mrs_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/touch_pad.h"
#include "platform/math/euler.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Seconds the pivot takes to glide home after the checkout.
constexpr float kReturnTime = 0.3f;

}  // namespace

void ThirdPersonCamera::Start() {
    yaw = startYaw;
    pitch = initialAngle;
    Apply();
}

void ThirdPersonCamera::LateUpdate() {
    // Lent to the counter, the view is the tweens': nothing here writes pivot or body.
    if (lent_) return;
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

void ThirdPersonCamera::Checkingout(bool isCheck, engine::Transform* targetPoint, bool setMouseX) {
    if (setMouseX && targetPoint) yaw = targetPoint->EulerAngles().y;
    engine::Transform* p = pivot.Get();
    MRS_Manager* tweens = p ? p->GetGameObject().GetComponent<MRS_Manager>() : nullptr;
    StopRoutine(returning_);
    if (isCheck) {
        lent_ = true;
        pitch = 13;
        if (!tweens || !targetPoint) return;
        // The pivot has no parent now: its local space is the world's.
        tweens->MoveTo(targetPoint->Position() + glm::vec3(0, 1.64f, 0), 0.5f, true, false,
                       engine::EaseType::linear, engine::LoopType::none);
        tweens->RotateTo(targetPoint->EulerAngles() + glm::vec3(15, 0, 0), 0.5f, true, false,
                         engine::EaseType::linear, engine::LoopType::none);
        return;
    }
    pitch = initialAngle;
    if (p) p->SetParent(pivotParent.Get(), true);
    if (tweens) {
        tweens->MoveTo(glm::vec3(0), kReturnTime, true, false, engine::EaseType::linear,
                       engine::LoopType::none);
        tweens->RotateTo(glm::vec3(0), kReturnTime, true, false, engine::EaseType::linear,
                         engine::LoopType::none);
    }
    // The view is the player's again once the pivot is home.
    returning_ = StartRoutine(ReturnHome(this));
}

engine::Routine ThirdPersonCamera::ReturnHome(ThirdPersonCamera* self) {
    co_await engine::WaitForSeconds{kReturnTime};
    if (engine::Transform* p = self->pivot.Get()) p->SetLocalPosition(glm::vec3(0));
    self->lent_ = false;
    self->Apply();
}
