/*
 * Turns one pointer's drag, or the keyboard axes, into a two-axis value. A press binds the stick
 * to that pointer, Follow stores its position as normalised input and moves the handle, and a
 * release, a disable or a new handle goes through Reset. Direction only reads this state, so the
 * keys never overwrite the stored drag.
 */
#include "platform/input/on_screen_joystick.h"

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <glm/geometric.hpp>

namespace engine {

void OnScreenJoystick::SetHandle(RectTransform* handle) {
    handle_ = handle;
    // Centres the new handle, and also ends a hold in progress.
    Reset();
}

glm::vec2 OnScreenJoystick::Direction() const {
    if (!IsActiveAndEnabled()) return {0, 0};
    glm::vec2 direction = input_;
    if (!held_ && useKeyboard) {
        const glm::vec2 keys{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
        // The keys stand in for a finger on the stick: not while another screen covers it.
        if (keys != glm::vec2(0) &&
            UiSystem::IsOnTop(GetGameObject(), GetRectTransform().PixelRect().Center()))
            direction = glm::length(keys) > 1 ? glm::normalize(keys) : keys;
    }
    if (axisOptions == JoystickAxisOptions::Horizontal) direction.y = 0;
    if (axisOptions == JoystickAxisOptions::Vertical) direction.x = 0;
    return direction;
}

bool OnScreenJoystick::ReceivesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

void OnScreenJoystick::OnPointerPressed(const PointerEventData& data) {
    // The first pointer keeps the stick; a second finger is ignored until the first lets go.
    if (held_) return;
    held_ = true;
    pointerId_ = data.pointerId;
    Follow(data.position);
}

void OnScreenJoystick::OnDrag(const PointerEventData& data) {
    if (held_ && data.pointerId == pointerId_) Follow(data.position);
}

void OnScreenJoystick::OnPointerReleased(const PointerEventData& data) {
    if (data.pointerId == pointerId_) Reset();
}

void OnScreenJoystick::OnDisable() {
    UiBehaviour::OnDisable();
    // Without this, held_ could stay set with no finger down, and OnPointerPressed would refuse
    // the next press.
    Reset();
}

void OnScreenJoystick::Follow(glm::vec2 screenPoint) {
    const UiRect area = GetRectTransform().PixelRect();
    const glm::vec2 radius = area.Size() * 0.5f;
    // An empty rect would mean dividing by zero below; the previous input is kept instead.
    if (radius.x <= 0 || radius.y <= 0) return;
    glm::vec2 input = (screenPoint - area.Center()) / radius;
    // The locked axis goes before the length is measured, or it would shrink the other one: at
    // (0.6, 0.9) a horizontal stick gives 0.6, not about 0.55.
    if (axisOptions == JoystickAxisOptions::Horizontal) input.y = 0;
    if (axisOptions == JoystickAxisOptions::Vertical) input.x = 0;
    const float length = glm::length(input);
    if (length <= deadZone)
        input = {0, 0};
    else if (length > 1)
        input /= length;
    input_ = input;
    if (RectTransform* handle = handle_.Get())
        handle->SetAnchoredPosition(input_ * GetRectTransform().Size() * 0.5f * handleRange);
}

void OnScreenJoystick::Reset() {
    held_ = false;
    pointerId_ = -1;
    input_ = {0, 0};
    if (RectTransform* handle = handle_.Get()) handle->SetAnchoredPosition({0, 0});
}

}  // namespace engine
