#pragma once
// Conversions between screen points and points of an interface rectangle (screen-space
// canvases: the world space is screen pixels, looked at straight along +z).

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    /// The point of the rectangle's plane under a screen point, in its own space (relative to
    /// the pivot). False when the rectangle is seen edge-on (or scaled to nothing).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   glm::vec2& localPoint);
    /// The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   glm::vec3& worldPoint);
    /// Whether a screen point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
    /// The same from a local-to-world matrix (for a traversal that already has it).
    static bool ScreenPointToLocalPoint(const glm::mat4& localToWorld, glm::vec2 screenPoint,
                                        glm::vec2& localPoint);
    /// Where a world point of a screen-space canvas is on screen.
    static glm::vec2 WorldToScreenPoint(glm::vec3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
};

}  // namespace engine
