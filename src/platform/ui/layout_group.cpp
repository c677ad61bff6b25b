/*
 * Turns distances from the group's top-left corner into child positions.
 */
#include "platform/ui/layout_group.h"

#include "platform/ui/rect_transform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
    return LayoutUtility::LayoutChildren(GetRectTransform());
}

// In a group 300 wide with 10 of padding on each side, content of 100 leaves a surplus of 180;
// alignment 0.5 starts it at 10 + 90 = 100.
float LayoutGroup::StartOffset(int axis, float requiredSpace, float available) const {
    const RectOffset pad = padding;
    const float surplus = available - requiredSpace - (axis == 0 ? pad.Horizontal() : pad.Vertical());
    return (axis == 0 ? pad.left : pad.top) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::Place(RectTransform& child, const Placement& placement) {
    glm::vec2 size = child.SizeDelta();
    for (int axis = 0; axis < 2; ++axis)
        if (placement.sized[axis]) size[axis] = placement.size[axis];
    const glm::vec2 pivot = child.Pivot();
    // Anchored positions refer to the pivot and y points up: 20 from the top, height 50 and pivot
    // 0.5 give -20 - 25 = -45.
    const glm::vec2 anchored(placement.position.x + size.x * pivot.x,
                             -placement.position.y - size.y * (1 - pivot.y));
    child.SetLayoutPlacement({0, 1}, {0, 1}, size, anchored);
}

}  // namespace engine
