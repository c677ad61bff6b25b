#pragma once
// Interface rectangles placed the simple way tests want them.

#include "platform/ui/rect_transform.h"

#include <string>

namespace testsupport {

/// A rect anchored at the parent's bottom-left corner by its own bottom-left corner, so that
/// `position` is its bottom-left corner in the parent's units.
inline engine::RectTransform* MakeCornerRect(const std::string& name, engine::RectTransform& parent,
                                             glm::vec2 position, glm::vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace testsupport
