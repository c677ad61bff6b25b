#pragma once
// A scroll view: dragging, or the mouse wheel over it, moves its content rectangle inside the
// viewport, clamped so that the content never leaves a gap at either end (content smaller than
// the viewport rests at the end its pivot points to). Put a RectMask2D on the viewport to clip
// the content to it.

#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_rect.h"

#include <glm/vec2.hpp>

namespace engine {

enum class ScrollMovementType { Unrestricted, Clamped };

class ScrollRect final : public UiBehaviour {
public:
    bool horizontal = false;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Clamped;
    /// How far one wheel notch moves the content, in the viewport's units (reference pixels of
    /// a scaled canvas): set it to a row's height plus the spacing to scroll a row a notch.
    float scrollSensitivity = 120;
    /// Raised with the normalized position after the content moved.
    SceneEventOf<glm::vec2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    /// The visible area; this element's own rectangle when none was set.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    /// 0 at the bottom end, 1 at the top end (1 when the content fits).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    /// 0 at the left end, 1 at the right end (0 when the content fits).
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    /// Pulls the content back inside its bounds (done after each drag step and every frame).
    void Clamp();

protected:
    void LateUpdate() override;
    bool ReceivesPointerEvent(PointerEventType type) const override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    /// The content's bounds in the viewport's space, grown to the viewport's size around the
    /// content's pivot when it is smaller.
    UiRect ContentBounds(const UiRect& view) const;
    /// Moves the content by an offset given in the viewport's space.
    void MoveContent(glm::vec2 viewportOffset);
    void SetNormalizedPosition(int axis, float position);
    float NormalizedPosition(int axis) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
};

}  // namespace engine
