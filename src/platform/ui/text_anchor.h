#pragma once
// Where content sits inside a rectangle: text alignment and the alignment of laid-out children.

namespace engine {

/// Rows from top to bottom, columns from left to right (the index is row * 3 + column).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0, 0.5 or 1 from the left edge along x (axis 0), from the top edge along y (axis 1).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

}  // namespace engine
