/*
 * Ensures a RectTransform exists when the component wakes, and marks the layout dirty on enabling
 * and disabling.
 */
#include "platform/ui/ui_behaviour.h"

#include "platform/core/game_object.h"
#include "platform/ui/layout_field.h"
#include "platform/ui/rect_transform.h"

namespace engine {

RectTransform& UiBehaviour::GetRectTransform() const {
    // A cached transform that is being destroyed is not returned; a new lookup replaces it.
    if (RectTransform* rect = rect_.Get(); rect && !rect->IsDestroying()) return *rect;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    rect_ = &rect;
    return rect;
}

void UiBehaviour::Awake() {
    RectTransform::Of(GetGameObject());
}
void UiBehaviour::OnEnable() {
    detail::MarkUiLayoutDirty();
}
void UiBehaviour::OnDisable() {
    detail::MarkUiLayoutDirty();
}

}  // namespace engine
