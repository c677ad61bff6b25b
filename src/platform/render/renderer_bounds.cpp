/*
 * Merges the world boxes of an object's enabled renderers into one. A template is measured by
 * running the same merge on the root object that InspectTemplate passes in. No enabled renderer
 * gives no value, which differs from an empty box.
 */
#include "platform/render/renderer_bounds.h"

#include "platform/app/log.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/render/renderer.h"

namespace engine {

std::optional<Bounds> RendererBounds::OfObject(const GameObject& object, bool includeInactive) {
    std::optional<Bounds> total;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>(includeInactive)) {
        if (!renderer->Enabled()) continue;
        const Bounds b = renderer->Bounds();
        // The first box becomes the total itself, so the origin is not drawn in.
        if (total)
            total->Encapsulate(b);
        else
            total = b;
    }
    return total;
}

std::optional<Bounds> RendererBounds::OfTemplate(std::string_view templateName, glm::vec3 position,
                                                 glm::quat rotation) {
    if (!Templates::Has(templateName)) {
        Debug::LogErrorf("renderer bounds: template '{}' is not registered", templateName);
        return std::nullopt;
    }
    std::optional<Bounds> bounds;
    // The lambda writes to a local by reference, so it must run before InspectTemplate returns.
    InspectTemplate(
        templateName, [&bounds](GameObject& root) { bounds = OfObject(root); }, position, rotation);
    return bounds;
}

}  // namespace engine
