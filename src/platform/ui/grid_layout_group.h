#pragma once
// Lays children out in a grid of equal cells, row by row (or column by column) from a chosen
// corner, with a fixed number of columns or rows when asked.

#include "platform/ui/layout_group.h"

#include <glm/vec2.hpp>

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    LayoutField<glm::vec2> cellSize{glm::vec2(100, 100)};
    LayoutField<glm::vec2> spacing{glm::vec2(0, 0)};
    LayoutField<GridCorner> startCorner{GridCorner::UpperLeft};
    /// Fill rows first (Horizontal) or columns first (Vertical).
    LayoutField<GridAxis> startAxis{GridAxis::Horizontal};
    LayoutField<GridConstraint> constraint{GridConstraint::Flexible};
    LayoutField<int> constraintCount{2};

    LayoutSizes CalculateLayout(int axis) const override;
    void SetLayout() override;
};

}  // namespace engine
