#pragma once
// Finding the mesh a product is measured by: the first mesh renderer on a product or its
// children, and the world bounds of that mesh on a product template as it is built.

#include "platform/render/bounds.h"

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

/// The first mesh renderer (with a mesh) on the object or its children, or null.
engine::MeshRenderer* FirstMeshRenderer(const engine::GameObject& object);

/// The world bounds of the template's first mesh renderer when the template is built at the
/// origin, or none when the template is unknown or has no mesh.
std::optional<engine::Bounds> TemplateMeshBounds(std::string_view templateName);
