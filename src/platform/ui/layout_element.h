#pragma once
// Overrides the sizes a layout group gives an element (a negative value leaves a size to the
// element's own content), or takes the element out of the layout altogether.

#include "platform/ui/layout_field.h"
#include "platform/ui/ui_behaviour.h"

namespace engine {

class LayoutElement final : public UiBehaviour {
public:
    LayoutElement() : UiBehaviour(Role::LayoutElement) {}

    LayoutField<bool> ignoreLayout{false};
    LayoutField<float> minWidth{-1};
    LayoutField<float> minHeight{-1};
    LayoutField<float> preferredWidth{-1};
    LayoutField<float> preferredHeight{-1};
    LayoutField<float> flexibleWidth{-1};
    LayoutField<float> flexibleHeight{-1};
};

}  // namespace engine
