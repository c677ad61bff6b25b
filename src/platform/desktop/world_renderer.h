#pragma once
// Draws the 3D scene as one camera sees it: the camera's clear (sky gradient, solid colour or
// depth only), every visible mesh renderer lit by the sun and an ambient light (opaque ones
// instanced by mesh, transparent ones back to front), line renderers as camera-facing strips,
// the world-space interface and the outlines. The camera's GlViewProjection is the only
// conversion from the engine's left-handed space; front faces are clockwise on screen.

#include "platform/desktop/gl_mesh_cache.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/outline_renderer.h"
#include "platform/desktop/shadow_map.h"

#include <glm/mat4x4.hpp>

#include <functional>
#include <vector>

namespace engine {

class Camera;
class GlFrameTarget;
struct SceneSnapshot;

/// Draw counts of the last camera drawn (for benchmarks and logs).
struct WorldDrawStats {
    int renderers = 0;  ///< mesh renderers drawn (after frustum culling)
    int culled = 0;
    int drawCalls = 0;
    bool shadows = false;  ///< the sun's shadow map was drawn and used
    bool keptShadows = false;  ///< it was drawn over the kept depth of what stands still
};

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    /// Compiles the shaders; false (logged) when the driver refuses them.
    bool Init();

    /// Draws into `target` (bound by the call). `worldInterface` draws the world-space
    /// interface with the camera's view-projection, after the opaque meshes. `pixelScale` is
    /// target pixels per screen pixel (the outline width follows it).
    void DrawCamera(const Camera& camera, const SceneSnapshot& scene, GlFrameTarget& target, float pixelScale,
                    const std::function<void(const glm::mat4&)>& worldInterface);

    const WorldDrawStats& Stats() const { return stats_; }
    /// Frees the card's copies of meshes that are gone (once a frame).
    void DropUnusedMeshes() { meshes_.DropUnused(); }

private:
    struct DrawItem;
    void Clear(const Camera& camera);
    void DrawSky(const glm::mat4& viewProjection);
    void DrawMeshes(const Camera& camera, const SceneSnapshot& scene, const glm::mat4& viewProjection,
                    bool shadowed, const std::function<void(const glm::mat4&)>& worldInterface);
    void DrawLines(const Camera& camera, const SceneSnapshot& scene, const glm::mat4& viewProjection);
    void SetLighting(const SceneSnapshot& scene, bool shadowed);
    /// Renders the sun's shadow map for the camera when the quality level and the sun want
    /// shadows; true when the lit pass should use it.
    bool RenderShadows(const Camera& camera, const SceneSnapshot& scene);

    GlMeshCache meshes_;
    OutlineRenderer outlines_;
    ShadowMap shadows_;
    GlProgram lit_;
    GlProgram sky_;
    GlProgram lines_;
    GLuint emptyVertexArray_ = 0;
    GLuint lineVertexArray_ = 0;
    GLuint lineBuffer_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<float> lineVertices_;
    int shadowMapSize_ = 1024;
    WorldDrawStats stats_;
};

}  // namespace engine
