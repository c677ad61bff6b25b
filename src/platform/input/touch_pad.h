#pragma once
// A screen region for looking around: while a finger that went down on it is held, Delta()
// is that finger's movement this frame; a drag with the right mouse button anywhere adds to
// it. Its object needs a Graphic that catches pointers (a transparent image will do). A tap
// on it is still offered to the 3D scene unless passTapsThrough is cleared.

#include "platform/ui/ui_behaviour.h"

#include <glm/vec2.hpp>

namespace engine {

class TouchPad final : public UiBehaviour {
public:
    /// Let pointer-downs on the pad reach the 3D scene too (a tap on the counter behind it).
    bool passTapsThrough = true;
    /// Whether a right-button drag anywhere also counts.
    bool useSecondaryDrag = true;

    /// This frame's look movement in screen pixels; zero while hidden.
    glm::vec2 Delta() const;
    bool IsPressed() const { return pointerId_ >= 0; }

protected:
    void OnDisable() override;
    bool ReceivesPointerEvent(PointerEventType type) const override;
    bool UsesDragThreshold() const override { return false; }
    bool PassesPointerDownThrough() const override { return passTapsThrough; }
    void OnPointerPressed(const PointerEventData& data) override;
    void OnPointerReleased(const PointerEventData& data) override;

private:
    int pointerId_ = -1;
};

}  // namespace engine
