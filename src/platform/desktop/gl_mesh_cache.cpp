/*
 * Copies engine meshes into static vertex and index buffers, keyed by mesh address, and streams
 * per-instance data through one buffer that all of them share. A frame gets its meshes with Get,
 * fills the shared buffer with UploadInstances, then calls BindInstances before each draw, because
 * the instance attribute pointers are set nowhere else. The weak pointer in each entry tells a
 * live mesh from a dead one without keeping it alive. The constructor, the destructor and the
 * methods between them need a current OpenGL context.
 */
#include "platform/desktop/gl_mesh_cache.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

// Leaves the struct's names as they were, so the caller must drop the entry straight afterwards.
// OpenGL ignores the name 0 here.
void Free(GlMeshCache::GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
}

}  // namespace

GlMeshCache::GlMeshCache() {
    glGenBuffers(1, &instanceBuffer_);
}

GlMeshCache::~GlMeshCache() {
    for (auto& [key, mesh] : meshes_) Free(mesh);
    glDeleteBuffers(1, &instanceBuffer_);
}

// The returned pointer aims into the map. It survives the adding of other meshes, because an
// unordered_map does not move its elements when it grows, but not the erasing of its own entry by
// DropUnused or by a later Get.
const GlMeshCache::GpuMesh* GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = meshes_.find(mesh.get());
    // The same address may come back for a new mesh after the old one died.
    if (it != meshes_.end() && it->second.source.lock() == mesh) return &it->second;
    // The entry belongs to a dead mesh. Its buffers are freed by hand, since erasing a GpuMesh
    // does not delete the OpenGL objects it names.
    if (it != meshes_.end()) {
        Free(it->second);
        meshes_.erase(it);
    }
    const MeshGeometry& g = mesh->Geometry();
    if (g.indices.empty() || g.positions.empty()) return nullptr;

    // Position and normal are interleaved as six floats, 24 bytes a vertex: four positions make 24
    // floats, or 96 bytes.
    std::vector<float> vertices;
    vertices.reserve(g.positions.size() * 6);
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        // A vertex without a normal gets one pointing up, so a short or empty normal list still
        // fills the buffer.
        const glm::vec3 n = i < g.normals.size() ? g.normals[i] : glm::vec3(0, 1, 0);
        vertices.insert(vertices.end(),
                        {g.positions[i].x, g.positions[i].y, g.positions[i].z, n.x, n.y, n.z});
    }
    GpuMesh gpu;
    gpu.source = mesh;
    gpu.indexCount = static_cast<GLsizei>(g.indices.size());
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(MeshAttributes::kPosition);
    glVertexAttribPointer(MeshAttributes::kPosition, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(MeshAttributes::kNormal);
    glVertexAttribPointer(MeshAttributes::kNormal, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records this binding, so it must be made while the array is bound; the draw
    // call then finds its indices by itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint32_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    // Slots 2 to 10 step once per instance instead of once per vertex. They get no pointers here,
    // because those depend on where the instances lie in the shared buffer.
    for (GLuint slot = MeshAttributes::kModel; slot <= MeshAttributes::kEmission; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    glBindVertexArray(0);
    return &(meshes_[mesh.get()] = gpu);
}

void GlMeshCache::DropUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::UploadInstances(const MeshInstance* instances, std::size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = count * sizeof(MeshInstance);
    // Half as much again is reserved to avoid growing every frame: 100 instances reserve 150, a
    // later 120 fits, and 160 raises it to 240. The capacity does not shrink.
    if (count > instanceCapacity_) instanceCapacity_ = count + count / 2;
    // Fresh storage each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Leaves the mesh's vertex array bound, ready for the draw call. Each attribute pointer remembers
// the buffer bound when it is set, so instanceBuffer_ must be bound first and may be unbound
// afterwards.
void GlMeshCache::BindInstances(const GpuMesh& mesh, std::size_t first) const {
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr GLsizei kStride = sizeof(MeshInstance);
    const std::size_t base = first * sizeof(MeshInstance);
    // The first instance is reached by shifting the pointers, as OpenGL 3.3 has no base-instance
    // draw. An instance is 128 bytes, so for first = 2 the second model column starts at 256 + 16
    // = 272.
    auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(MeshAttributes::kModel + column, 4, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(MeshAttributes::kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, kStride,
                              at(offsetof(MeshInstance, normalMatrix) + column * 3 * sizeof(float)));
    glVertexAttribPointer(MeshAttributes::kColor, 4, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(MeshInstance, color)));
    glVertexAttribPointer(MeshAttributes::kEmission, 3, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(MeshInstance, emission)));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace engine
