#pragma once
// Draws a polyline through a list of points, its width and colour blending from the first
// point to the last. Points are in world space, or in the object's space when
// useWorldSpace is off.

#include "platform/render/renderer.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class LineRenderer final : public Renderer {
public:
    /// World units across the line at its first and last point.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// Red, green, blue, alpha at the first and last point.
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 1};
    /// Points are world positions (else positions in the object's space).
    bool useWorldSpace = true;
    bool loop = false;  ///< joins the last point back to the first

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    /// Resizes the list; new points are at the origin.
    void SetPositionCount(int count);
    /// Sets one point; an index outside the list is refused and logged.
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& Positions() const { return positions_; }
    /// The points in world space, whatever useWorldSpace says.
    std::vector<glm::vec3> WorldPositions() const;

    /// The box of the world points, grown by half the wider width.
    engine::Bounds Bounds() const override;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
