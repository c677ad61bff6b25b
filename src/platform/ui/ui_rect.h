#pragma once
// A rectangle of the interface: its bottom-left corner and its size. Used in an element's own
// space, in canvas units and in screen pixels (origin bottom-left, as screen positions are).

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    /// The rectangle spanning two corners.
    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Inside, counting the bottom and left edges but not the top and right ones, so that two
    /// rectangles sharing an edge never both contain a point on it.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    /// Whether the two share some area (touching edges do not count).
    bool Overlaps(const UiRect& other) const {
        return x < other.XMax() && other.x < XMax() && y < other.YMax() && other.y < YMax();
    }

    /// The overlap of two rectangles (empty, at the nearest edge, when they do not overlap).
    UiRect Intersect(const UiRect& other) const {
        const glm::vec2 lo{std::max(x, other.x), std::max(y, other.y)};
        const glm::vec2 hi{std::min(XMax(), other.XMax()), std::min(YMax(), other.YMax())};
        return FromMinMax(lo, glm::max(lo, hi));
    }

    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
