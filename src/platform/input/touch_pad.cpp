/*
 * Reports look movement by summing the deltas of matching pointers at each call, storing only the
 * id of the finger that owns the pad. Press and release events set and clear that id, and -1 means
 * no finger.
 */
#include "platform/input/touch_pad.h"

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

glm::vec2 TouchPad::Delta() const {
    if (!IsActiveAndEnabled()) return {0, 0};
    glm::vec2 delta{0};
    for (const PointerState& p : Input::Pointers()) {
        // A right-button drag looks around anywhere on the HUD, but not over another screen.
        if (p.secondary ? useSecondaryDrag && (p.held || p.up) &&
                              UiSystem::IsUncovered(GetRectTransform(), p.position)
                        : p.id == pointerId_)
            delta += p.delta;
    }
    return delta;
}

bool TouchPad::ReceivesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

void TouchPad::OnPointerPressed(const PointerEventData& data) {
    // A second finger doesn't take over or add movement while the first is down.
    if (pointerId_ < 0) pointerId_ = data.pointerId;
}

void TouchPad::OnPointerReleased(const PointerEventData& data) {
    if (data.pointerId == pointerId_) pointerId_ = -1;
}

void TouchPad::OnDisable() {
    UiBehaviour::OnDisable();
    // Forgets the finger, so a pad shown again needs a new press before it reports that finger's
    // movement.
    pointerId_ = -1;
}

}  // namespace engine
