#pragma once
// Base of the controls a player operates (button, slider, input field): the interactable
// switch, the state a pointer puts it in, and the colour tint that shows that state on its
// target graphic.

#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

#include <glm/vec4.hpp>

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

/// The tint of each state (multiplied by colorMultiplier).
struct ColorBlock {
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public UiBehaviour {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    /// The graphic tinted by the state; the Graphic on this object when none was set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Interactable, active and enabled, and allowed by every CanvasGroup above.
    bool IsInteractable() const;

    /// The state shown now: disabled, pressed, selected, highlighted (pointer over) or normal.
    SelectionState CurrentState() const;
    /// Makes this the selected control (an input field takes the keyboard).
    void Select();
    bool IsSelected() const;

protected:
    Selectable() = default;

    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the tint in line with CanvasGroups changed by game code.
    void LateUpdate() override;

    bool ReceivesPointerEvent(PointerEventType type) const override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerPressed(const PointerEventData& data) override;
    void OnPointerReleased(const PointerEventData& data) override;

    /// Called by UiSystem when this control becomes, or stops being, the selected one.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Applies the current state's tint to the target graphic.
    void RefreshTransition();

private:
    friend class UiSystem;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
