/*
 * Stores the line's points and derives their world positions and bounding box. Bounds works on the
 * output of WorldPositions, so it follows the object's transform only when useWorldSpace is off.
 */
#include "platform/render/line_renderer.h"

#include "platform/app/log.h"
#include "platform/core/transform.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list; shrinking drops points from the end.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        Debug::LogErrorf("line renderer: position {} is outside the {} points", index, PositionCount());
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged and reads as the origin.
    if (index < 0 || index >= PositionCount()) return glm::vec3(0);
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<glm::vec3> world;
    world.reserve(positions_.size());
    const Transform& t = GetTransform();
    for (const glm::vec3& p : positions_) world.push_back(t.TransformPoint(p));
    return world;
}

engine::Bounds LineRenderer::Bounds() const {
    const std::vector<glm::vec3> world = WorldPositions();
    if (world.empty()) return engine::Bounds(GetTransform().Position(), glm::vec3(0));
    // Starting from the first point keeps the world origin out of the box.
    engine::Bounds b(world.front(), glm::vec3(0));
    for (const glm::vec3& p : world) b.Encapsulate(p);
    // Expand adds half its amount per side, so width 0.2 adds 0.1.
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

}  // namespace engine
