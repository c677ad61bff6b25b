#pragma once
// Sizes its own element to its content's preferred (or minimum) size along the chosen axes:
// a vertical list that grows with its rows.

#include "platform/ui/layout_field.h"
#include "platform/ui/ui_behaviour.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public UiBehaviour {
public:
    ContentSizeFitter() : UiBehaviour(Role::SizeFitter) {}

    LayoutField<FitMode> horizontalFit{FitMode::Unconstrained};
    LayoutField<FitMode> verticalFit{FitMode::Unconstrained};

    /// Internal: sets the size (run by the layout pass).
    void Apply();
};

}  // namespace engine
