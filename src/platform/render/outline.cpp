/*
 * Walks the object and its children afresh on each call; the returned raw pointers do not own the
 * renderers.
 */
#include "platform/render/outline.h"

#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

std::vector<MeshRenderer*> Outline::Renderers() const {
    std::vector<MeshRenderer*> visible;
    for (MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<MeshRenderer>())
        if (renderer->IsVisible()) visible.push_back(renderer);
    return visible;
}

}  // namespace engine
