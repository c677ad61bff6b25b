#pragma once
// A button: a tap (pointer down and up over it) raises onClick while it is interactable.

#include "platform/core/scene_event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    /// Raised on each click; scene builders wire it.
    SceneEvent onClick;

    /// Clicks the button from code, as a tap would (nothing happens when not interactable).
    void Press();

protected:
    bool ReceivesPointerEvent(PointerEventType type) const override;
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
