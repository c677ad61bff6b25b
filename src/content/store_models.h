#pragma once
// Building blocks of the store's templates: meshes of a given size (products are measured by
// their mesh, so the mesh itself carries the size) and plain coloured parts.

#include "platform/render/mesh.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content {

/// A primitive mesh stretched to `size` (its full extent on each axis), centred on the origin.
/// Meshes are made once per shape and size.
std::shared_ptr<const engine::Mesh> SizedMesh(engine::PrimitiveMesh primitive, glm::vec3 size);

/// A part without a collider: a sized mesh of that colour at a local position.
engine::MeshRenderer* MakePart(const std::string& name, engine::Transform& parent,
                               engine::PrimitiveMesh primitive, glm::vec3 position, glm::vec3 size,
                               glm::vec4 colour);

}  // namespace content
