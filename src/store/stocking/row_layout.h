#pragma once
// How many products of a given half width stand in one row of item points, how far apart and
// where the row starts: shared by cartons and shelf blocks, which lay their rows out along
// different axes but count and space them alike.

/// One row of item points: `count` points `spacing` apart, the first at `offset` from the
/// row's centre along the row.
struct RowLayout {
    int count = 0;
    float spacing = 0;
    float offset = 0;
};

/// The most points one row holds; a product so thin that more would fit is logged once per
/// layout and gets this many.
inline constexpr int kMaxPointsPerRow = 64;

/// Lays out a row of `rowWidth` for products of half width `half` (already scaled by the
/// packing rate), at most `pointLimit` points. A width or half width that is not a positive
/// finite number gives an empty row; so does a product wider than the row.
RowLayout ComputeRowLayout(float rowWidth, float half, int pointLimit);
