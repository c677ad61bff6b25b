/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Value changes
 * from code and pointer both end in Set, which clamps, stores, redraws and then notifies; range
 * and direction setters also redraw by themselves. Pointer input runs the other way, from a screen
 * point to a fraction of the track to a value, using the grip offset that OnPointerPressed records
 * for the drag that follows.
 */
#include "platform/ui/slider.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

// [SECTION] Range and value

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value) || value == minValue_) return;
    minValue_ = value;
    Set(value_, true);
    // Needed even when Set finds no change, because the fraction still moves: value 5 in 0 to 10
    // sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value) || value == maxValue_) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::Clamp(float value) const {
    // The ends may be given in reverse order, and std::clamp requires lo <= hi.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN would pass through std::clamp unchanged, so a non-finite value becomes the lower end.
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Also ends recursion when a listener sets the same value again.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    // Raised last, so listeners see the stored value and the updated visuals.
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (minValue_ == maxValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

// [SECTION] Fill and handle

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float v = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        glm::vec2 lo{0, 0}, hi{1, 1};
        auto* image = fill->GetGameObject().GetComponent<Image>();
        if (image && image->type == ImageType::Filled) {
            // A Filled image is cut by its fill amount, so its anchors keep the full 0 to 1 span.
            image->SetFillAmount(v);
        } else if (Reversed()) {
            // At v = 0.25 a reversed fill spans 0.75 to 1, growing from the far edge.
            lo[axis] = 1 - v;
        } else {
            hi[axis] = v;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        // Equal anchors pin the handle to a point on this axis; the other axis keeps its own
        // anchors.
        lo[axis] = hi[axis] = Reversed() ? 1 - v : v;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// [SECTION] Pointer

bool Slider::ReceivesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag || Selectable::ReceivesPointerEvent(type);
}

void Slider::OnPointerPressed(const PointerEventData& data) {
    Selectable::OnPointerPressed(data);
    if (!IsInteractable()) return;
    // Grabbing the handle keeps the grip point under the pointer instead of jumping.
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect_.Get();
    glm::vec2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position, local)) {
        // Pressing 6 units right of the centre stores 6, which UpdateFromPointer subtracts while
        // dragging; the press itself leaves the value alone.
        grabOffset_ = local - handle->Rect().Center();
        return;
    }
    UpdateFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::UpdateFromPointer(glm::vec2 screenPoint) {
    const RectTransform* area = nullptr;
    // The track is the handle's parent, then the fill's parent, then the slider itself, matching
    // the rectangle their anchors refer to.
    if (const RectTransform* handle = handleRect_.Get()) area = handle->ParentRect();
    if (!area)
        if (const RectTransform* fill = fillRect_.Get()) area = fill->ParentRect();
    if (!area) area = &GetRectTransform();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, local)) return;
    const UiRect rect = area->Rect();
    const int axis = Axis();
    if (rect.Size()[axis] <= 0) return;
    // With a track from -100 to 100, a pointer at 50 and a grip of 10, t is (50 - 10 + 100) / 200
    // = 0.7, or 0.3 when reversed.
    const float t =
        std::clamp((local[axis] - grabOffset_[axis] - rect.Min()[axis]) / rect.Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

}  // namespace engine
