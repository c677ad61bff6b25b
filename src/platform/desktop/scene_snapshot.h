#pragma once
// What the drawer needs from the scene this frame, gathered in one walk over its objects:
// visible mesh and line renderers, enabled outlines, the sun (the first directional light)
// and the interface graphics that are not under a screen canvas, which are drawn in the 3D
// world where their transforms put them (price tags, labels). Pointers are valid only during
// the frame's render step.

#include <vector>

namespace engine {

class Graphic;
class Light;
class LineRenderer;
class MeshRenderer;
class Outline;

struct SceneSnapshot {
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<Outline*> outlines;
    std::vector<Graphic*> worldGraphics;
    const Light* sun = nullptr;

    /// Walks the current context's objects (active ones only).
    static SceneSnapshot Collect();
};

}  // namespace engine
