#pragma once
// A slider: a value between a minimum and a maximum (optionally whole numbers), shown by a
// fill rectangle and a handle, moved by pressing or dragging along it. onValueChanged is raised
// whenever the value changes, also when code sets it (SetValueWithoutNotify does not raise it).

#include "platform/core/ref.h"
#include "platform/core/scene_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    SceneEventOf<float> onValueChanged;

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    float Value() const { return value_; }
    /// Clamps to the range (and rounds for whole numbers); raises onValueChanged on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    /// The fill grows from the start edge to the value (its anchors are set, or its fill
    /// amount when it is a Filled image); the handle sits at the value.
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

protected:
    void OnEnable() override;
    bool ReceivesPointerEvent(PointerEventType type) const override;
    bool UsesDragThreshold() const override { return false; }
    void OnPointerPressed(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(glm::vec2 screenPoint);
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    glm::vec2 grabOffset_{0};
};

}  // namespace engine
