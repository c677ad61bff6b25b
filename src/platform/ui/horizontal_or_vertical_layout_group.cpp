/*
 * Lays out a single line of children with the same code for rows and columns. An axis runs either
 * along the line, where child sizes add up, or across it, where each child is fitted on its own.
 * SetLayout solves axis 0 and then axis 1 into one array of placements, and hands them to Place
 * once both are filled in. The request made by CalculateLayout and the final sizes both come from
 * ChildSizes, so the two must keep using it to agree.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace engine {

// A child whose size the group does not control reports its own size as both minimum and
// preferred, so its slot never shrinks below it. Forced expansion still gives such a child a
// flexible share, which widens the slot and not the child.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth.Get() : childControlHeight.Get();
    const bool expand = axis == 0 ? childForceExpandWidth.Get() : childForceExpandHeight.Get();
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        sizes.min = sizes.preferred = child.SizeDelta()[axis];
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) const {
    const RectOffset pad = padding;
    const float combinedPadding = axis == 0 ? pad.Horizontal() : pad.Vertical();
    // True for axis 1 of a row and axis 0 of a column.
    const bool across = vertical_ != (axis == 1);
    LayoutSizes total{combinedPadding, combinedPadding, 0};
    const std::vector<RectTransform*> children = Children();
    for (const RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + combinedPadding);
            total.preferred = std::max(total.preferred, s.preferred + combinedPadding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added one spacing per child, one more than there are gaps. An empty group added
    // none and keeps just its padding.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    std::vector<RectTransform*> children = Children();
    // Reverses the local list only; the sibling order in the hierarchy stays as it was.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const glm::vec2 size = GetRectTransform().SyncedSize();
    std::vector<Placement> placements(children.size());
    SetChildrenAlongAxis(children, 0, size, placements);
    SetChildrenAlongAxis(children, 1, size, placements);
    for (std::size_t i = 0; i < children.size(); ++i) Place(*children[i], placements[i]);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(const std::vector<RectTransform*>& children,
                                                           int axis, glm::vec2 groupSize,
                                                           std::vector<Placement>& placements) const {
    const RectOffset pad = padding;
    const float size = groupSize[axis];
    const bool control = axis == 0 ? childControlWidth.Get() : childControlHeight.Get();
    const float alignment = AlignmentOnAxis(childAlignment, axis);
    const float combinedPadding = axis == 0 ? pad.Horizontal() : pad.Vertical();
    auto place = [&](std::size_t i, float position, float childSize) {
        Placement& p = placements[i];
        if (control) {
            p.position[axis] = position;
            p.size[axis] = childSize;
            p.sized[axis] = true;
        } else {
            // The child keeps its size and is aligned inside its slot: 100 wide in a slot of 200
            // with alignment 0.5, it moves by 50.
            p.position[axis] = position + (childSize - children[i]->SizeDelta()[axis]) * alignment;
        }
    };

    if (vertical_ != (axis == 1)) {
        // Across the row: each child on its own, within the inner size.
        const float inner = size - combinedPadding;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes s = ChildSizes(*children[i], axis);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum even if it then overflows. With an inner size of 80, a child
            // of minimum 20 and preferred 50 gets 50, or 80 if flexible.
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            place(i, StartOffset(axis, required, size), required);
        }
        return;
    }

    // Along the row: preferred sizes, the surplus shared by flexible sizes, else aligned.
    const LayoutSizes total = CalculateLayout(axis);
    float position = axis == 0 ? pad.left : pad.top;
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With no flexible child to take the surplus, the whole block is aligned. Its padding is
        // removed first because StartOffset accounts for padding itself.
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - combinedPadding, size);
        else
            flexibleShare = surplus / total.flexible;
    }
    // How far children grow from minimum to preferred when space is short: totals of 100 and 200
    // in a size of 150 give 0.5, so a child of 40 and 100 gets 70. Equal totals leave nothing to
    // blend and would divide by zero.
    float minToPreferred = 0;
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes s = ChildSizes(*children[i], axis);
        // A surplus of 90 over flexible sizes 1 and 2 adds 30 and 60.
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        place(i, position, childSize);
        position += childSize + spacing;
    }
}

}  // namespace engine
