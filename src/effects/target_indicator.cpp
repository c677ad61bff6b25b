/*
 * Every late update projects the target to the screen and places the marker there, or on the
 * canvas border when the target is out of view. SetIndicatorPosition makes that choice,
 * OutOfRangeindicatorPositionB finds the border point, and TargetOutOfSight switches between the
 * on-screen image and the arrow. Nothing moves until target, camera, canvas and own rectangle are
 * all present.
 */
#include "effects/target_indicator.h"

#include "platform/core/game_object.h"
#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace {
constexpr glm::vec3 kForward{0, 0, 1};
}

void TargetIndicator::Awake() {
    rectTransform_ = engine::RectTransform::Find(GetGameObject());
}

void TargetIndicator::Start() {
    // A camera already handed over by InitialiseTargetIndicator is kept.
    if (!mainCamera) mainCamera = engine::Camera::Main();
}

void TargetIndicator::LateUpdate() {
    UpdateTargetIndicator();
}

void TargetIndicator::InitialiseTargetIndicator(engine::GameObject* target, engine::Camera* camera,
                                                engine::Canvas* canvas) {
    _Target = target;
    mainCamera = camera;
    canvasRect = canvas ? &canvas->GetRectTransform() : nullptr;
}

void TargetIndicator::UpdateTargetIndicator() {
    if (_Target && mainCamera && canvasRect && rectTransform_) SetIndicatorPosition();
}

glm::vec3 TargetIndicator::Centre() const {
    const engine::RectTransform& canvas = *canvasRect;
    const glm::vec3 scale = canvas.GetTransform().LocalScale();
    // Half the canvas size times its scale: a width of 1920 at scale 0.5 has its centre at x =
    // 480.
    return {canvas.Size().x / 2 * scale.x, canvas.Size().y / 2 * scale.y, 0};
}

void TargetIndicator::SetIndicatorPosition() {
    glm::vec3 s = mainCamera->WorldToScreenPoint(_Target->GetTransform().Position());
    const engine::RectTransform& canvas = *canvasRect;
    const float scale = canvas.GetTransform().LocalScale().x;
    const float w = canvas.Size().x, h = canvas.Size().y;
    engine::Transform& marker = rectTransform_->GetTransform();
    if (s.x >= 0 && s.y >= 0 && s.z >= 0 && s.x <= w * scale && s.y <= h * scale) {
        TargetOutOfSight(false, {s.x, s.y, 0});
        marker.SetPosition({s.x, s.y, 0});
        return;
    }
    // Behind the camera the projection is mirrored through the view's centre: mirror it back
    // about the canvas centre, so the marker goes to the side the target lies on.
    if (s.z < 0) {
        const glm::vec3 c = Centre();
        // With the centre at (500, 300), a point at (700, 300) becomes (300, 300).
        s = {2 * c.x - s.x, 2 * c.y - s.y, -s.z};
    }
    const glm::vec3 edge = OutOfRangeindicatorPositionB(s);
    TargetOutOfSight(true, edge);
    marker.SetPosition(edge);
}

glm::vec3 TargetIndicator::OutOfRangeindicatorPositionB(glm::vec3 indicatorPosition) const {
    const engine::RectTransform& canvas = *canvasRect;
    const glm::vec3 canvasScale = canvas.GetTransform().LocalScale();
    const float w = canvas.Size().x, h = canvas.Size().y;
    const glm::vec3 c = Centre();
    const glm::vec3 d(indicatorPosition.x - c.x, indicatorPosition.y - c.y, 0);
    // The smaller ratio tells which border the ray from the centre meets first. For a 1000 by 600
    // canvas at scale 1, an offset of 50 and d = (400, 100), the ratios are 1.125 and 2.5, so it
    // leaves through the side at x = 450, y = 112.5 from the centre. A zero component divides to
    // infinity, which leaves the choice to the other border.
    const float side = (w / 2 - OutOfSightOffset) / std::abs(d.x);
    const float topOrBottom = (h / 2 - OutOfSightOffset) / std::abs(d.y);
    float x, y;
    if (side < topOrBottom) {
        x = std::copysign((w / 2 - OutOfSightOffset) * canvasScale.x, d.x);
        y = x * std::tan(engine::SignedAngle({1, 0, 0}, d, kForward) * engine::kDeg2Rad);
    } else {
        // S at the centre (d zero) leaves through the top: the middle of the top edge.
        y = std::copysign((h / 2 - OutOfSightOffset) * canvasScale.y, d.y == 0 ? 1.0f : d.y);
        // The angle is measured from straight up and is negative to the right, hence the minus
        // sign.
        x = -y * std::tan(engine::SignedAngle({0, 1, 0}, d, kForward) * engine::kDeg2Rad);
    }
    return {c.x + x, c.y + y, 0};
}

void TargetIndicator::TargetOutOfSight(bool oos, glm::vec3 indicatorPosition) {
    engine::Image* arrow = OffScreenTargetIndicator.Get();
    engine::Image* image = TargetIndicatorImage.Get();
    if (oos) {
        // The state checks limit the switching to frames where something changes. The arrow's
        // whole object is toggled, but only the image component is.
        if (arrow && !arrow->GetGameObject().ActiveSelf()) arrow->GetGameObject().SetActive(true);
        if (image && image->IsActiveAndEnabled()) image->SetEnabled(false);
        if (setRotation && arrow)
            arrow->GetGameObject().GetTransform().SetEulerAngles(
                {0, 0, RotationOutOfSightTargetindicator(indicatorPosition)});
    } else {
        if (arrow && arrow->GetGameObject().ActiveSelf()) arrow->GetGameObject().SetActive(false);
        if (image && !image->IsActiveAndEnabled()) image->SetEnabled(true);
    }
}

float TargetIndicator::RotationOutOfSightTargetindicator(glm::vec3 indicatorPosition) const {
    // Gives 0 for a marker straight above the centre and -90 for one straight to its right.
    return engine::SignedAngle({0, 1, 0}, indicatorPosition - Centre(), kForward);
}
