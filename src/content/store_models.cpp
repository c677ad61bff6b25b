/*
 * Turns a shape and a size into a mesh, and a mesh into a coloured child object. MakePart asks
 * SizedMesh for its geometry, so parts of equal shape and size share one mesh. SizedMesh keeps
 * what it builds in a function-local map that is never emptied, so those meshes live until the
 * program ends.
 */
#include "content/store_models.h"

#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <map>
#include <tuple>

namespace content {

std::shared_ptr<const engine::Mesh> SizedMesh(engine::PrimitiveMesh primitive, glm::vec3 size) {
    // The primitives' own sizes (a cylinder and a capsule stand 2 high, the rest 1).
    const bool tall =
        primitive == engine::PrimitiveMesh::Cylinder || primitive == engine::PrimitiveMesh::Capsule;
    // A coin 0.0015 thick gets a y scale of 0.00075, which over the cylinder's height of 2 gives
    // 0.0015 again.
    const glm::vec3 scale = tall ? glm::vec3(size.x, size.y / 2, size.z) : size;
    using Key = std::tuple<int, float, float, float>;
    static std::map<Key, std::shared_ptr<const engine::Mesh>> made;
    // Floats compare exactly here, while the name below rounds to three decimals: a 0.0004 side
    // prints as 0.000, so names may coincide where keys differ.
    const Key key{static_cast<int>(primitive), scale.x, scale.y, scale.z};
    if (auto found = made.find(key); found != made.end()) return found->second;
    auto sized = [&scale](engine::MeshGeometry geometry) {
        for (glm::vec3& p : geometry.positions) p *= scale;
        // Normals of a stretched surface lean by the inverse stretch.
        for (glm::vec3& n : geometry.normals) n = glm::normalize(n / scale);
        return geometry;
    };
    std::string name =
        fmt::format("{} {:.3f}x{:.3f}x{:.3f}", engine::PrimitiveName(primitive), size.x, size.y, size.z);
    const bool round = primitive == engine::PrimitiveMesh::Sphere || tall;
    // Round shapes also pass a coarse geometry, stretched by the same scale so both have the same
    // extent.
    auto mesh = round
                    ? engine::Mesh::Create(
                          std::move(name), sized(engine::BuildPrimitiveGeometry(primitive)),
                          sized(engine::BuildPrimitiveGeometry(primitive, engine::PrimitiveDetail::Coarse)))
                    : engine::Mesh::Create(std::move(name), sized(engine::BuildPrimitiveGeometry(primitive)));
    made.emplace(key, mesh);
    return mesh;
}

engine::MeshRenderer* MakePart(const std::string& name, engine::Transform& parent,
                               engine::PrimitiveMesh primitive, glm::vec3 position, glm::vec3 size,
                               glm::vec4 colour) {
    engine::GameObject* part = engine::GameObject::Create(name, &parent);
    part->GetTransform().SetLocalPosition(position);
    // The layer is read once, so set the parent's layer before making its parts.
    part->SetLayer(parent.GetGameObject().Layer());
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(SizedMesh(primitive, size));
    renderer->Material()->SetColor(colour);
    return renderer;
}

}  // namespace content
