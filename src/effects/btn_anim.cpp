#include "effects/btn_anim.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

// Scene builders add the component once the button is placed.
void BtnAnim::Awake() {
    engine::Transform& transform = GetGameObject().GetTransform();
    initialPos = transform.Position();
    const engine::RectTransform* rect = engine::RectTransform::Find(GetGameObject());
    restPlacement_ = rect ? rect->AnchoredPosition3D() : transform.LocalPosition();
}

void BtnAnim::SetState() {
    if (engine::Image* image = btnImg.Get()) image->sprite = isPressed ? pressedSprite : defaultSprite;
}

glm::vec3 BtnAnim::InitialPos() const {
    const engine::Transform& transform = GetGameObject().GetTransform();
    const engine::RectTransform* rect = engine::RectTransform::Find(GetGameObject());
    const glm::vec3 now = rect ? rect->AnchoredPosition3D() : transform.LocalPosition();
    // The anchored position is the local position less the anchor point, so the rest place
    // is the local position moved by what the anchored position moved since creation.
    const glm::vec3 local = transform.LocalPosition() + (restPlacement_ - now);
    const engine::Transform* parent = transform.Parent();
    return parent ? parent->TransformPoint(local) : local;
}
