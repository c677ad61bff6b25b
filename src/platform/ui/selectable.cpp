/*
 * Derives one visual state from the interactable switch, the CanvasGroups above, two pointer flags
 * and the selection held by UiSystem, and shows it as a tint. The state is not stored:
 * CurrentState computes it on demand, and whatever changes an input calls RefreshTransition
 * afterwards. LateUpdate repeats that each frame for inputs that change without a call here.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic goes back to white first, since later refreshes no longer reach it. Without
    // an explicit target, old is the Graphic on this object.
    if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetTint({1, 1, 1, 1});
    targetGraphic_ = graphic;
    RefreshTransition();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    // Stored before deselecting, so code run by the deselection already sees the control as not
    // interactable.
    interactable_ = interactable;
    if (!interactable && IsSelected()) UiSystem::SetSelected(nullptr);
    RefreshTransition();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    for (const RectTransform* r = &GetRectTransform(); r; r = r->ParentRect()) {
        bool allowed = true, stop = false;
        // The walk starts at the control's own object. Enabled groups on one object are combined,
        // and one with ignoreParentGroups still counts itself before it ends the walk.
        UiBehaviour::ForEach(*r, [&](UiBehaviour& b) {
            if (b.GetRole() != Role::CanvasGroup || !b.Enabled()) return;
            const auto& group = static_cast<const CanvasGroup&>(b);
            allowed = allowed && group.interactable;
            stop = stop || group.ignoreParentGroups;
        });
        if (!allowed) return false;
        if (stop) break;
    }
    return true;
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order sets the priority: a held control stays Pressed after the pointer leaves it, and a
    // selected one does not show the hover colour.
    if (pointerDown_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) UiSystem::SetSelected(this);
}

bool Selectable::IsSelected() const {
    return UiSystem::CurrentSelected() == this;
}

void Selectable::OnEnable() {
    UiBehaviour::OnEnable();
    RefreshTransition();
}

void Selectable::OnDisable() {
    UiBehaviour::OnDisable();
    // Cleared here so that a control enabled again does not start out with an old hover or press.
    pointerDown_ = pointerInside_ = false;
    if (IsSelected()) UiSystem::SetSelected(nullptr);
    RefreshTransition();
}

void Selectable::LateUpdate() {
    RefreshTransition();
}

bool Selectable::ReceivesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
           type == PointerEventType::PointerEnter || type == PointerEventType::PointerExit;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    RefreshTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    RefreshTransition();
}

void Selectable::OnPointerPressed(const PointerEventData&) {
    if (IsInteractable()) UiSystem::SetSelected(this);
    // Recorded even while not interactable; CurrentState tests Disabled first, so the press stays
    // hidden until interaction is allowed.
    pointerDown_ = true;
    RefreshTransition();
}

void Selectable::OnPointerReleased(const PointerEventData&) {
    pointerDown_ = false;
    RefreshTransition();
}

void Selectable::RefreshTransition() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (transition == SelectableTransition::None) {
        graphic->SetTint({1, 1, 1, 1});
        return;
    }
    glm::vec4 tint = colors.normalColor;
    switch (CurrentState()) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    // The multiplier scales alpha too: a disabled alpha of 0.5 with multiplier 2 becomes 1.
    graphic->SetTint(tint * colors.colorMultiplier);
}

}  // namespace engine
