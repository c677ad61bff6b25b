/*
 * Maps screen points onto a rectangle's plane by inverting the x and y part of its local-to-world
 * matrix. The conversions and the hit test all end in ScreenPointToLocalPoint; those given a
 * RectTransform call Rect() first, so the matrix matches the current layout. When a conversion
 * fails, its output argument is left unwritten.
 */
#include "platform/ui/rect_transform_utility.h"

#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint, glm::vec2& localPoint) {
    rect.Rect();  // lays out and syncs the Transforms first
    return ScreenPointToLocalPoint(rect.GetTransform().LocalToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToLocalPoint(const glm::mat4& m, glm::vec2 screenPoint,
                                                   glm::vec2& localPoint) {
    // The view ray runs along z, so only x and y of the rectangle's plane matter:
    // m[0].xy * u + m[1].xy * v + m[3].xy = screenPoint.
    const float det = m[0].x * m[1].y - m[1].x * m[0].y;
    const float scale = glm::length(glm::vec3(m[0])) * glm::length(glm::vec3(m[1]));
    // Measuring against the axis lengths makes the limit independent of scale. The negated test
    // also rejects a zero scale, where 0 > 0 is false, and NaN.
    if (!(std::abs(det) > 1e-5f * scale)) return false;
    const glm::vec2 d = screenPoint - glm::vec2(m[3].x, m[3].y);
    // Cramer's rule: axes (2, 0) and (0, 2), translation (100, 50) and screen point (110, 60) give
    // det 4, d (10, 10) and the result (5, 5).
    localPoint = {(d.x * m[1].y - m[1].x * d.y) / det, (m[0].x * d.y - d.x * m[0].y) / det};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint, glm::vec3& worldPoint) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    worldPoint = glm::vec3(rect.GetTransform().LocalToWorldMatrix() * glm::vec4(local, 0, 1));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace engine
