#pragma once
// Draws a mesh (one of the primitives, or a mesh of its own) with its material. The object's
// transform places it; its bounds are the mesh's local box carried into world space.

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

#include <memory>

namespace engine {

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveMesh primitive) { SetMesh(primitive); }

    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetMesh(PrimitiveMesh primitive) { mesh_ = Mesh::Primitive(primitive); }

    /// The mesh's local box (empty without a mesh).
    engine::Bounds LocalBounds() const;
    /// The axis-aligned world box of the mesh's local box under the object's matrix (so a
    /// rotated cube gets a box larger than itself). Without a mesh: an empty box at the
    /// object's position.
    engine::Bounds Bounds() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
