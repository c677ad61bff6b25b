#pragma once
// The sizes an element asks of a layout along one axis (0 horizontal, 1 vertical): its minimum,
// preferred and flexible size, from its LayoutElement, its layout group, its text or image.

#include <vector>

namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutUtility {
public:
    /// Min, preferred (never below min) and flexible size along `axis`.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).preferred;
    }
    static float GetFlexibleSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).flexible;
    }
    /// The active children of `rect` that take part in its layout, in sibling order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& rect);
};

}  // namespace engine
