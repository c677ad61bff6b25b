#pragma once
// A mesh a renderer draws: a name, its vertex data and its local bounds. Meshes are immutable
// and shared; the primitive meshes are built once per process.

#include "platform/render/bounds.h"
#include "platform/render/mesh_geometry.h"

#include <memory>
#include <string>

namespace engine {

class Mesh {
public:
    /// The shared mesh of a primitive ("Cube", "Sphere", ...).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveMesh primitive);
    /// A mesh of the given vertex data (the local bounds are computed from it).
    static std::shared_ptr<const Mesh> Create(std::string name, MeshGeometry geometry);
    /// The same, with a coarser copy of the vertex data that a drawer may use where the mesh
    /// is drawn small on screen.
    static std::shared_ptr<const Mesh> Create(std::string name, MeshGeometry geometry, MeshGeometry coarse);

    const std::string& Name() const { return name_; }
    const MeshGeometry& Geometry() const { return geometry_; }
    /// The box of the vertex positions in the mesh's own space.
    const engine::Bounds& LocalBounds() const { return bounds_; }
    /// Set for the primitive meshes, so a drawer may use its own copy of them.
    bool IsPrimitive() const { return isPrimitive_; }
    PrimitiveMesh PrimitiveType() const { return primitive_; }
    /// The coarser copy given at creation, or null.
    const std::shared_ptr<const Mesh>& Coarse() const { return coarse_; }

private:
    Mesh() = default;

    std::string name_;
    MeshGeometry geometry_;
    engine::Bounds bounds_;
    bool isPrimitive_ = false;
    PrimitiveMesh primitive_ = PrimitiveMesh::Cube;
    std::shared_ptr<const Mesh> coarse_;
};

}  // namespace engine
