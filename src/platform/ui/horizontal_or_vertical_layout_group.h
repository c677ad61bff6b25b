#pragma once
// Lays children out in one row or one column, with spacing between them. Along the row the
// group may size children from their preferred sizes and share out the surplus among flexible
// ones; across it, it may stretch them to the group's inner size.

#include "platform/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    LayoutField<float> spacing{0.0f};
    /// Give children the surplus space (counts as a flexible size of at least 1).
    LayoutField<bool> childForceExpandWidth{true};
    LayoutField<bool> childForceExpandHeight{true};
    /// Set children's sizes from their layout sizes (else their own sizes are kept).
    LayoutField<bool> childControlWidth{false};
    LayoutField<bool> childControlHeight{false};
    /// Place the last child first.
    LayoutField<bool> reverseArrangement{false};

    LayoutSizes CalculateLayout(int axis) const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void SetChildrenAlongAxis(const std::vector<RectTransform*>& children, int axis, glm::vec2 size,
                              std::vector<Placement>& placements) const;

    bool vertical_;
};

}  // namespace engine
