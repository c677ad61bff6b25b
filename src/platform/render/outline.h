#pragma once
// Marks an object to be drawn with an outline around its renderers (and its children's), as the
// game does for armed aim targets. The front end draws it while the component is enabled.

#include "platform/core/behaviour.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

class MeshRenderer;

enum class OutlineMode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

class Outline final : public Behaviour {
public:
    /// Which parts get the line: all edges, only visible or hidden ones, or a silhouette.
    OutlineMode mode = OutlineMode::OutlineAll;
    /// Red, green, blue, alpha.
    glm::vec4 outlineColor{1, 1, 1, 1};
    float outlineWidth = 2;  ///< pixels

    /// The visible mesh renderers the outline goes around.
    std::vector<MeshRenderer*> Renderers() const;
};

}  // namespace engine
