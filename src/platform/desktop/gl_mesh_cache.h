#pragma once
// The meshes on the graphics card: one vertex array per engine Mesh (positions and normals,
// indices), made the first time the mesh is drawn and dropped once the mesh is gone. Each
// vertex array also reads per-instance attributes from the shared instance buffer, so every
// renderer of one mesh is drawn by a single instanced call.

#include "platform/render/mesh.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace engine {

/// Attribute slots of the lit mesh shader.
struct MeshAttributes {
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    static constexpr GLuint kModel = 2;         ///< four columns: 2..5
    static constexpr GLuint kNormalMatrix = 6;  ///< three columns: 6..8
    static constexpr GLuint kColor = 9;
    static constexpr GLuint kEmission = 10;
};

/// What the instance buffer holds per drawn renderer (std430-like, 32 floats).
struct MeshInstance {
    float model[16];
    float normalMatrix[9];
    float color[4];
    float emission[3];
};
static_assert(sizeof(MeshInstance) == 32 * sizeof(float));

class GlMeshCache {
public:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        std::weak_ptr<const Mesh> source;
    };

    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The card's copy of `mesh` (made now when missing); null for an empty mesh.
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    /// Frees the copies of meshes that no longer exist.
    void DropUnused();

    /// Uploads the frame's instances (replacing the last upload).
    void UploadInstances(const MeshInstance* instances, std::size_t count);
    /// Points `mesh`'s instance attributes at instance `first` of the last upload.
    void BindInstances(const GpuMesh& mesh, std::size_t first) const;

private:
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
};

}  // namespace engine
