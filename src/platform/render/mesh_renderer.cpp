/*
 * Computes bounds on each call from the mesh and the current transform, with no cached box to
 * refresh when either changes.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"

namespace engine {

engine::Bounds MeshRenderer::LocalBounds() const {
    return mesh_ ? mesh_->LocalBounds() : engine::Bounds();
}

engine::Bounds MeshRenderer::Bounds() const {
    const Transform& t = GetTransform();
    if (!mesh_) return engine::Bounds(t.Position(), glm::vec3(0));
    return mesh_->LocalBounds().Transformed(t.LocalToWorldMatrix());
}

}  // namespace engine
