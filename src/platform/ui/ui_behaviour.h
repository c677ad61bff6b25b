#pragma once
// Base of the interface components: each makes sure its object has a RectTransform, marks the
// layout dirty when it is enabled or disabled, and may receive pointer events from UiSystem.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

#include <cstdint>

namespace engine {

class UiBehaviour : public Behaviour {
public:
    /// The object's RectTransform (added when missing).
    RectTransform& GetRectTransform() const;

    /// What the layout and draw passes look for, so they need one cast per component, not
    /// one per kind (the component is then of the class the role names, or derived from it).
    enum class Role : std::uint8_t {
        Other,
        Graphic,
        CanvasGroup,
        RectMask,
        LayoutGroup,
        LayoutElement,
        SizeFitter
    };
    Role GetRole() const { return role_; }

    /// Calls `f(UiBehaviour&)` for each interface component of the rectangle's object, in order.
    template <class F>
    static void ForEach(const RectTransform& rect, F&& f);

protected:
    explicit UiBehaviour(Role role = Role::Other) : role_(role) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // [SECTION] Pointer events (sent by UiSystem)
    // An event goes to the nearest object, from the element under the pointer up through its
    // parents, that has an active component receiving that type; every such component of that
    // object gets it. Behaviour::OnPointerDown stays the tap on a collider of the 3D scene.

    /// Whether this component takes pointer events of `type`.
    virtual bool ReceivesPointerEvent(PointerEventType /*type*/) const { return false; }
    /// Drags begin only after the pointer moved some pixels, unless this says otherwise.
    virtual bool UsesDragThreshold() const { return true; }
    /// A pointer-down on this component is still offered to the 3D scene (a look pad).
    virtual bool PassesPointerDownThrough() const { return false; }

    virtual void OnPointerEnter(const PointerEventData& /*data*/) {}
    virtual void OnPointerExit(const PointerEventData& /*data*/) {}
    virtual void OnPointerPressed(const PointerEventData& /*data*/) {}
    virtual void OnPointerReleased(const PointerEventData& /*data*/) {}
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
    virtual void OnScroll(const PointerEventData& /*data*/) {}

private:
    friend class UiSystem;
    mutable Ref<RectTransform> rect_;
    Role role_;
};

template <class F>
void UiBehaviour::ForEach(const RectTransform& rect, F&& f) {
    for (UiBehaviour* b : rect.UiComponents())
        if (!b->IsDestroying()) f(*b);
}

}  // namespace engine
