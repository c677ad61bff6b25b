#pragma once
// Base of the layout groups: they place (and may size) their active children inside their own
// rectangle less a padding, aligned by childAlignment. Children are anchored to the group's
// top-left corner; a child with a LayoutElement that ignores layout is left alone.

#include "platform/ui/layout_field.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_behaviour.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// Space kept free inside each edge.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public UiBehaviour {
public:
    LayoutField<RectOffset> padding;
    LayoutField<TextAnchor> childAlignment{TextAnchor::UpperLeft};

    /// The sizes this group asks for along `axis` (0 horizontal, 1 vertical), from its children.
    virtual LayoutSizes CalculateLayout(int axis) const = 0;
    /// Internal: places the children (run by the layout pass, parents before children).
    virtual void SetLayout() = 0;

protected:
    LayoutGroup() : UiBehaviour(Role::LayoutGroup) {}

    /// Where the layout puts a child: its edge's distance from the group's left and top edges
    /// along each axis, and its size on the axes the group controls.
    struct Placement {
        glm::vec2 position{0};
        glm::vec2 size{0};
        bool sized[2] = {false, false};
    };

    std::vector<RectTransform*> Children() const;
    /// Where content of `requiredSpace` (without padding) starts along `axis`, from the left or
    /// top edge, in a group `available` long, following the alignment.
    float StartOffset(int axis, float requiredSpace, float available) const;
    /// Anchors a child to the top-left corner and places it.
    static void Place(RectTransform& child, const Placement& placement);
};

}  // namespace engine
