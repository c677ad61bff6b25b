/*
 * Sets an element's size from its content's layout sizes, one axis at a time. The width is set
 * before the vertical sizes are read, so a height that depends on it can follow.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Apply() {
    RectTransform& rect = GetRectTransform();
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit.Get() : verticalFit.Get();
        if (mode == FitMode::Unconstrained) continue;
        const LayoutSizes sizes = LayoutUtility::GetSizes(rect, axis);
        rect.SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical,
                                       mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

}  // namespace engine
