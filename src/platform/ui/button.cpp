/*
 * Sends pointer clicks and calls from code through Press, so both raise onClick only while the
 * button is interactable.
 */
#include "platform/ui/button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

bool Button::ReceivesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerClick || Selectable::ReceivesPointerEvent(type);
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace engine
