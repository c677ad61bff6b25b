/*
 * Works out a grid in two steps. CalculateLayout turns a number of cells into the space the group
 * asks for on one axis; SetLayout later takes the size the group has, settles columns and rows,
 * and places each child by its index. With a flexible constraint the height depends on how many
 * columns fit the width, so the width has to be settled before the vertical sizes are asked for.
 */
#include "platform/ui/grid_layout_group.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Division rounded up, for counts of 0 or more: 7 children in lines of 3 give (7 + 2) / 3 = 3
// lines. A divisor of 0 or less returns a unchanged instead of dividing.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

LayoutSizes GridLayoutGroup::CalculateLayout(int axis) const {
    const RectOffset pad = padding;
    const glm::vec2 cell = cellSize, gap = spacing;
    const int count = static_cast<int>(Children().size());
    const int fixed = std::max(1, constraintCount.Get());
    int minCells = 0, preferredCells = 0;
    if (axis == 0) {
        switch (constraint.Get()) {
            case GridConstraint::FixedColumnCount:
                minCells = preferredCells = fixed;
                break;
            case GridConstraint::FixedRowCount:
                minCells = preferredCells = CeilDiv(count, fixed);
                break;
            case GridConstraint::Flexible:
                minCells = 1;
                // Aims at a roughly square grid: 10 children prefer ceil(3.16) = 4 columns.
                preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
                break;
        }
        LayoutSizes s;
        // n cells have n - 1 gaps, so one gap comes off: 3 cells of 100 with gaps of 10 take 330 -
        // 10 = 320, plus padding.
        s.min = pad.Horizontal() + (cell.x + gap.x) * static_cast<float>(minCells) - gap.x;
        s.preferred = pad.Horizontal() + (cell.x + gap.x) * static_cast<float>(preferredCells) - gap.x;
        // An empty flexible grid prefers 0 columns but has a minimum of 1, so the preferred size
        // is raised to match.
        s.preferred = std::max(s.preferred, s.min);
        return s;
    }
    switch (constraint.Get()) {
        case GridConstraint::FixedColumnCount:
            minCells = CeilDiv(count, fixed);
            break;
        case GridConstraint::FixedRowCount:
            minCells = fixed;
            break;
        case GridConstraint::Flexible: {
            const float width = GetRectTransform().SyncedSize().x;
            // Adding one gap to the width lets n cells and n - 1 gaps divide evenly: 320 wide
            // gives 330 / 110 = 3 columns. The 0.001 keeps rounding error from losing a column
            // that fits exactly.
            const int columns = std::max(
                1,
                static_cast<int>(std::floor((width - pad.Horizontal() + gap.x + 0.001f) / (cell.x + gap.x))));
            minCells = CeilDiv(count, columns);
            break;
        }
    }
    LayoutSizes s;
    s.min = s.preferred = pad.Vertical() + (cell.y + gap.y) * static_cast<float>(minCells) - gap.y;
    return s;
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = Children();
    const int count = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty group could not give.
    if (count == 0) return;
    const RectOffset pad = padding;
    const glm::vec2 cell = cellSize, gap = spacing;
    const glm::vec2 size = GetRectTransform().SyncedSize();
    const int fixed = std::max(1, constraintCount.Get());

    int columns = 1, rows = 1;
    switch (constraint.Get()) {
        case GridConstraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(count, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(count, rows);
            break;
        case GridConstraint::Flexible: {
            auto fit = [](float space, float length, float gapLength) {
                // Cells that take no room would divide by zero here, so a huge number fits and the
                // clamps below cut it down to the child count.
                if (length + gapLength <= 0) return 1 << 20;
                return std::max(
                    1, static_cast<int>(std::floor((space + gapLength + 0.001f) / (length + gapLength))));
            };
            columns = fit(size.x - pad.Horizontal(), cell.x, gap.x);
            rows = fit(size.y - pad.Vertical(), cell.y, gap.y);
            break;
        }
    }

    const bool rowsFirst = startAxis.Get() == GridAxis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    // Counts the cells in use, not those that would fit: 5 children with room for 3 columns and 4
    // rows, filled row by row, use 3 by 2. Alignment and mirroring work on this smaller block.
    const int usedColumns =
        rowsFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows =
        rowsFirst ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const glm::vec2 required(
        static_cast<float>(usedColumns) * cell.x + static_cast<float>(usedColumns - 1) * gap.x,
        static_cast<float>(usedRows) * cell.y + static_cast<float>(usedRows - 1) * gap.y);
    const glm::vec2 start(StartOffset(0, required.x, size.x), StartOffset(1, required.y, size.y));
    const int corner = static_cast<int>(startCorner.Get());

    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 5 lands in column 2 of row 1 when rows fill first, and in column
        // 1 of row 2 when columns do.
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        // Relies on the order of GridCorner: the right-hand corners are odd (1, 3) and mirror x,
        // the lower ones are 2 and 3 and mirror y. Reordering the enum would break this.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        Placement p;
        p.position = start + (cell + gap) * glm::vec2(static_cast<float>(x), static_cast<float>(y));
        p.size = cell;
        p.sized[0] = p.sized[1] = true;
        Place(*children[i], p);
    }
}

}  // namespace engine
