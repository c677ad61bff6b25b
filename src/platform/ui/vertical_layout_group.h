#pragma once
// Lays its children out in a column, top to bottom.

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
