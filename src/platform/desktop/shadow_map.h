#pragma once
// The sun's shadows: the depth of every opaque renderer near the camera as the sun sees it,
// rendered into a depth texture over a square around the part of the view within the quality
// level's shadow distance. The lit shader compares against it (filtered between texels) to darken
// what the sun cannot reach. The square moves in whole texels, so shadows do not shimmer as
// the camera moves.
// Casters that have not moved for a while (the store's furniture and what stands on it) are kept
// in a second depth texture while the square and they stay the same; a frame then copies it and
// draws only what moves (customers, a carried carton) over it. The depth test keeps the nearest
// either way, so the map is the same as drawing every caster.

#include "platform/desktop/gl_mesh_cache.h"
#include "platform/desktop/gl_program.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Init();
    /// Renders the casters among `renderers` for `camera` and the sun; the texture then holds
    /// their depth and Matrix() maps world points into it. False when nothing was rendered.
    bool Render(const std::vector<MeshRenderer*>& renderers, const Camera& camera, const Light& sun,
                float distance, int size, GlMeshCache& meshes);

    /// World to shadow-texture coordinates (0..1) and depth.
    const glm::mat4& Matrix() const { return matrix_; }
    /// The depth texture of the last render.
    GLuint Texture() const { return shown_; }
    /// One texel of the map in world units (for the lookup's bias).
    float TexelWorldSize() const { return texelWorld_; }
    /// Whether the last render drew the still casters from the kept texture (for tests and
    /// benchmarks).
    bool ReusedStillCasters() const { return reused_; }

private:
    struct DepthTarget {
        GLuint framebuffer = 0;
        GLuint texture = 0;
        int size = 0;
    };
    struct Caster;
    static bool Ensure(DepthTarget& target, int size);
    static void Release(DepthTarget& target);
    void Draw(const DepthTarget& target, const std::vector<Caster>& casters, std::size_t begin,
              std::size_t end, bool clear, const glm::mat4& lightViewProjection, GlMeshCache& meshes);

    GlProgram depth_;
    DepthTarget frame_;
    DepthTarget still_;
    GLuint shown_ = 0;
    glm::mat4 matrix_{1};
    float texelWorld_ = 0;
    // The sun's direction the shadows are drawn for.
    glm::vec3 heldDirection_{0};
    std::vector<MeshInstance> instances_;
    // The casters' change epochs at the last renders: a caster changed since the oldest one is
    // drawn each frame, the others can be kept.
    std::array<std::uint64_t, 20> recentEpochs_{};
    std::size_t renders_ = 0;
    // What the kept texture holds: the square (its matrix and size) and each caster's mesh and
    // place, by renderer. A renderer made where a gone one was, with its mesh and place, leaves
    // the same depth, so an address used again does no harm.
    struct KeptCaster {
        const GlMeshCache::GpuMesh* mesh = nullptr;
        float model[16];
    };
    std::unordered_map<const MeshRenderer*, KeptCaster> kept_;
    std::uint64_t keptSquare_ = 0;
    std::uint64_t lastSquare_ = 0;
    bool keptValid_ = false;
    bool reused_ = false;
};

}  // namespace engine
