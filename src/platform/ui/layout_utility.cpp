/*
 * Finds the sizes an element asks for and the children that take part in a layout. GetSizes asks
 * an element's layout group for its sizes, and a group may in turn call GetSizes for its children,
 * so a request can run down through nested groups and the answers build up from the innermost.
 * Nothing is cached here, so each query does that walk again.
 */
#include "platform/ui/layout_utility.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace engine {

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    const LayoutGroup* group = nullptr;
    const LayoutElement* element = nullptr;
    float graphicPreferred = 0;
    UiBehaviour::ForEach(rect, [&](UiBehaviour& b) {
        if (!b.IsActiveAndEnabled()) return;
        switch (b.GetRole()) {
            case UiBehaviour::Role::LayoutGroup:
                // The first active group and the first active LayoutElement count and later ones
                // are ignored, whereas graphics contribute the largest preferred size among them.
                if (!group) group = static_cast<const LayoutGroup*>(&b);
                break;
            case UiBehaviour::Role::LayoutElement:
                if (!element) element = static_cast<const LayoutElement*>(&b);
                break;
            case UiBehaviour::Role::Graphic: {
                const auto& g = static_cast<const Graphic&>(b);
                graphicPreferred =
                    std::max(graphicPreferred, axis == 0 ? g.PreferredWidth() : g.PreferredHeight());
                break;
            }
            default:
                break;
        }
    });
    // The element's own content: a layout group first, else its graphics.
    if (group)
        sizes = group->CalculateLayout(axis);
    else
        sizes.preferred = graphicPreferred;
    // A LayoutElement's set values win over the content's.
    if (element) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero counts as a set value and replaces the content's size; only negative values leave
        // it alone.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // Runs after the overrides, since they can put the two out of order: preferred 50 with minimum
    // 80 becomes 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform& rect) {
    std::vector<RectTransform*> children;
    for (const Transform* child : rect.GetTransform().Children()) {
        const GameObject& go = child->GetGameObject();
        if (!go.ActiveSelf() || go.IsDestroying()) continue;  // the parent being laid out is active
        auto* childRect = RectTransform::Find(go);
        // Children without a RectTransform have no place in the layout.
        if (!childRect) continue;
        bool ignored = false;
        // One enabled LayoutElement that ignores layout is enough to leave the child out, even if
        // it is not the first.
        UiBehaviour::ForEach(*childRect, [&](UiBehaviour& b) {
            if (b.GetRole() == UiBehaviour::Role::LayoutElement && b.Enabled())
                ignored = ignored || static_cast<const LayoutElement&>(b).ignoreLayout;
        });
        if (!ignored) children.push_back(childRect);
    }
    return children;
}

}  // namespace engine
