#include "store/stocking/row_layout.h"

#include "platform/app/log.h"

#include <algorithm>
#include <cmath>

RowLayout ComputeRowLayout(float rowWidth, float half, int pointLimit) {
    RowLayout row;
    if (!(rowWidth > 0) || !std::isfinite(rowWidth) || !(half > 0) || !std::isfinite(half) || pointLimit <= 0)
        return row;
    // Counted in float, as the sizes are, then clamped before it becomes an integer: a tiny
    // half width would give a count no int holds (or infinity).
    const float fit = std::floor(rowWidth / (2.0f * half));
    float limited = std::min(fit, static_cast<float>(pointLimit));
    if (!(limited <= static_cast<float>(kMaxPointsPerRow))) {
        engine::Debug::LogWarningf("item points: {} would fit in a row of {} m; the row takes {}", fit,
                                   rowWidth, kMaxPointsPerRow);
        limited = kMaxPointsPerRow;
    }
    row.count = static_cast<int>(limited);
    if (row.count == 0) return row;
    row.spacing = rowWidth / static_cast<float>(row.count);
    row.offset =
        row.spacing * static_cast<float>(row.count) / 2 - (row.count % 2 == 0 ? row.spacing / 2 : half);
    return row;
}
