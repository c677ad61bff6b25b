#pragma once
// Draws the outline of each enabled Outline around its renderers: their shapes go into a mask
// (through everything, or only where visible or hidden, by the outline's mode), the mask is
// widened by the outline width in two passes (across, then down) and the ring outside the
// shapes is blended over the frame in the outline colour. A silhouette mode also fills the
// hidden parts. The passes are cut to the outlined objects' screen rectangle, so an outline
// costs little however large the window.

#include "platform/desktop/gl_frame_target.h"
#include "platform/desktop/gl_program.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

class GlMeshCache;
class Outline;
struct MeshInstance;

class OutlineRenderer {
public:
    OutlineRenderer() = default;
    ~OutlineRenderer();
    OutlineRenderer(const OutlineRenderer&) = delete;
    OutlineRenderer& operator=(const OutlineRenderer&) = delete;

    bool Init();
    /// Draws every outline over `target` (which holds the frame's colour and depth).
    void Draw(const std::vector<Outline*>& outlines, const glm::mat4& viewProjection, GlFrameTarget& target,
              GlMeshCache& meshes, float pixelScale);

private:
    void DrawShapes(const Outline& outline, GlMeshCache& meshes);

    GlProgram mask_;
    GlProgram spread_;
    GlProgram ring_;
    GlFrameTarget maskTarget_;
    GlFrameTarget spreadTarget_;
    GLuint emptyVertexArray_ = 0;
    std::vector<MeshInstance> instances_;
};

}  // namespace engine
