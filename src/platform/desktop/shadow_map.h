#pragma once
// The sun's shadows: the depth of every opaque renderer near the camera as the sun sees it,
// rendered into a depth texture over a square around the part of the view within the quality
// level's shadow distance. The lit shader compares against it (filtered between texels) to darken
// what the sun cannot reach. The square moves in whole texels, so shadows do not shimmer as
// the camera moves.

#include "platform/desktop/gl_program.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

class Camera;
class GlMeshCache;
class Light;
class MeshRenderer;
struct MeshInstance;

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
    GLuint Texture() const { return texture_; }
    /// One texel of the map in world units (for the lookup's bias).
    float TexelWorldSize() const { return texelWorld_; }

private:
    bool Ensure(int size);

    GlProgram depth_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
    glm::mat4 matrix_{1};
    float texelWorld_ = 0;
    std::vector<MeshInstance> instances_;
};

}  // namespace engine
