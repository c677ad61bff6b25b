#pragma once
// Lays its children out in a row, left to right.

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
