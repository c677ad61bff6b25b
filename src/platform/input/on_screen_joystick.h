#pragma once
// The on-screen stick: dragging its knob within the background's radius gives two axes in
// -1..1; while no finger holds it, the keyboard's WASD and arrow keys feed the same axes
// (diagonals kept inside the unit circle, like the stick). Hidden, it reads zero. Its object
// needs a Graphic that catches pointers (the background image); the knob is a child rect.

#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

#include <glm/vec2.hpp>

namespace engine {

enum class JoystickAxisOptions { Both, Horizontal, Vertical };

class OnScreenJoystick final : public UiBehaviour {
public:
    /// How far the knob travels, as a fraction of the background's radius.
    float handleRange = 1;
    /// Input below this length (0..1) reads as zero.
    float deadZone = 0;
    JoystickAxisOptions axisOptions = JoystickAxisOptions::Both;
    /// Whether the keys feed the axes while the stick is not held.
    bool useKeyboard = true;

    RectTransform* Handle() const { return handle_.Get(); }
    void SetHandle(RectTransform* handle);

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    /// Both axes; the drag when the stick is held, else the keys.
    glm::vec2 Direction() const;
    bool IsHeld() const { return held_; }

protected:
    void OnDisable() override;
    bool ReceivesPointerEvent(PointerEventType type) const override;
    bool UsesDragThreshold() const override { return false; }
    void OnPointerPressed(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerReleased(const PointerEventData& data) override;

private:
    void Follow(glm::vec2 screenPoint);
    void Reset();

    Ref<RectTransform> handle_;
    glm::vec2 input_{0};
    bool held_ = false;
    int pointerId_ = -1;
};

}  // namespace engine
