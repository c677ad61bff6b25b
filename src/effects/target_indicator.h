#pragma once
// A screen marker kept over a world object after every frame; when the object is off screen or
// behind the camera the marker moves to the screen's edge (inset by OutOfSightOffset) and an
// arrow shows, pointing from the screen's centre toward it.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class TargetIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Target;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::Image> TargetIndicatorImage;
    engine::Ref<engine::Image> OffScreenTargetIndicator;
    /// Canvas units kept between the edge position and the canvas border.
    float OutOfSightOffset = 20;
    bool setRotation = false;

    float outOfSightOffest() const { return OutOfSightOffset; }
    void InitialiseTargetIndicator(engine::GameObject* target, engine::Camera* camera,
                                   engine::Canvas* canvas);
    void UpdateTargetIndicator();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void SetIndicatorPosition();
    glm::vec3 OutOfRangeindicatorPositionB(glm::vec3 indicatorPosition) const;
    void TargetOutOfSight(bool oos, glm::vec3 indicatorPosition);
    float RotationOutOfSightTargetindicator(glm::vec3 indicatorPosition) const;
    glm::vec3 Centre() const;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::RectTransform> rectTransform_;
};
