/*
 * Moves a content rectangle by drag, wheel or normalized position, working in the viewport's local
 * space. Handlers and setters compute an offset there, MoveContent turns it into a change of
 * anchored position, and Clamp measures the result through ContentBounds to close gaps. A drag
 * relies on what OnBeginDrag stored: dragging_ lets OnDrag run, blocks the wheel and holds off the
 * clamp in LateUpdate until OnEndDrag.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// In viewport units. Smaller gaps are ignored, so float rounding does not make Clamp nudge the
// content every frame.
constexpr float kTolerance = 0.001f;

}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return *viewport;
    return GetRectTransform();
}

UiRect ScrollRect::ContentBounds(const UiRect& view) const {
    RectTransform* content = content_.Get();
    if (!content) return view;
    const Transform& viewTransform = Viewport().GetTransform();
    // Starting from inverted infinities, the box grows over the corners as seen by the viewport,
    // so rotated or scaled content still gets an axis-aligned box.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 p(viewTransform.InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - (hi[axis] - lo[axis]);
        // With a view of 100 and content of 60 the excess is 40. Pivot 1 adds all of it at the low
        // end, so aligning the box rests the content at the top or right; pivot 0.5 adds 20 on
        // both sides and centres it.
        if (excess > 0) {
            lo[axis] -= excess * pivot[axis];
            hi[axis] += excess * (1 - pivot[axis]);
        }
    }
    return UiRect::FromMinMax(lo, hi);
}

void ScrollRect::MoveContent(glm::vec2 viewportOffset) {
    RectTransform* content = content_.Get();
    if (!content || viewportOffset == glm::vec2(0)) return;
    // From the viewport's space to the space the content's anchored position lives in.
    const glm::mat4 viewToWorld = Viewport().GetTransform().LocalToWorldMatrix();
    // The mat3 drops the translation: an offset is a direction and must not pick up the position
    // of the viewport or the parent.
    const glm::vec3 world = glm::mat3(viewToWorld) * glm::vec3(viewportOffset, 0);
    const Transform* parent = content->GetTransform().Parent();
    const glm::vec3 local = parent ? glm::mat3(glm::inverse(parent->LocalToWorldMatrix())) * world : world;
    content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(local));
}

void ScrollRect::Clamp() {
    if (movementType != ScrollMovementType::Clamped || !content_.Get()) return;
    const UiRect view = Viewport().Rect();
    const UiRect bounds = ContentBounds(view);
    glm::vec2 offset(0);
    if (horizontal) {
        const float minOffset = view.XMin() - bounds.XMin();
        const float maxOffset = view.XMax() - bounds.XMax();
        // The box is at least as large as the view, so beyond rounding only one side can show a
        // gap. View 0 to 100 with bounds 10 to 210 gives minOffset -10 and maxOffset -110: the gap
        // is on the left, and the content moves by -10.
        if (minOffset < -kTolerance)
            offset.x = minOffset;
        else if (maxOffset > kTolerance)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.YMin() - bounds.YMin();
        const float maxOffset = view.YMax() - bounds.YMax();
        if (maxOffset > kTolerance)
            offset.y = maxOffset;
        else if (minOffset < -kTolerance)
            offset.y = minOffset;
    }
    MoveContent(offset);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content_.Get()) return 0;
    const UiRect view = Viewport().Rect();
    const UiRect bounds = ContentBounds(view);
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    if (hidden <= kTolerance) return view.Min()[axis] > bounds.Min()[axis] + kTolerance ? 1.0f : 0.0f;
    // View 0 to 100 over bounds -150 to 150 hides 200, of which 150 lies before the view: 150 /
    // 200 = 0.75.
    return (view.Min()[axis] - bounds.Min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!content_.Get()) return;
    const UiRect view = Viewport().Rect();
    const UiRect bounds = ContentBounds(view);
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Inverts NormalizedPosition: with the same numbers, position 0.25 wants the minimum at 0 -
    // 0.25 * 200 = -50, so the content moves by 100.
    const float wantedMin = view.Min()[axis] - std::clamp(position, 0.0f, 1.0f) * hidden;
    glm::vec2 offset(0);
    offset[axis] = wantedMin - bounds.Min()[axis];
    if (std::abs(offset[axis]) <= kTolerance) return;
    MoveContent(offset);
    onValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition(1, position);
}
float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition(0, position);
}

void ScrollRect::LateUpdate() {
    // Catches size or position changes made outside a drag; this correction raises no event.
    if (!dragging_) Clamp();
}

bool ScrollRect::ReceivesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag || type == PointerEventType::Scroll;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // From where the finger went down, so the content stays under it from the first pixel.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), data.pressPosition,
                                                                  pointerStart_))
        return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || !content) return;
    glm::vec2 pointer;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), data.position, pointer)) return;
    glm::vec2 moved = pointer - pointerStart_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    // Start again from where the drag began, then move by the whole drag so far.
    content->SetAnchoredPosition(contentStart_);
    MoveContent(moved);
    // Distance lost to clamping is not carried over: after overshooting an end by 30, the pointer
    // must come back those 30 before the content follows.
    Clamp();
    onValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    // A drag in progress places the content itself from where it began.
    if (!content || dragging_) return;
    // Turning the wheel towards the user shows what lies further down (or further right); a
    // list that only scrolls sideways takes the common vertical wheel as well.
    glm::vec2 offset(0);
    if (vertical) offset.y = -data.scrollDelta.y;
    // When scrolling only sideways, a vertical delta of -1 at sensitivity 120 moves the content
    // 120 to the left.
    if (horizontal) offset.x = vertical || data.scrollDelta.x != 0 ? -data.scrollDelta.x : data.scrollDelta.y;
    // Compared again after clamping, so turning the wheel at an end raises no event.
    const glm::vec2 before = content->AnchoredPosition();
    MoveContent(offset * scrollSensitivity);
    Clamp();
    if (content->AnchoredPosition() != before)
        onValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

}  // namespace engine
