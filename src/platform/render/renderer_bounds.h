#pragma once
// World bounds of whole object trees: of an object with its children's renderers, and of a
// template's tree without keeping it (it is built, measured and thrown away before any of its
// behaviours wake).

#include "platform/render/bounds.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

namespace engine {

class GameObject;

class RendererBounds {
public:
    /// The box holding the bounds of every enabled renderer of the object and its children
    /// (active ones only unless asked); none when there is no such renderer.
    static std::optional<Bounds> OfObject(const GameObject& object, bool includeInactive = false);

    /// The same for a template's tree placed at the given pose. The tree is built inside a
    /// BuildScope and destroyed before the scope ends, so no Awake or OnEnable runs and nothing
    /// of it is left after the frame. An unknown template is logged and answered with none.
    static std::optional<Bounds> OfTemplate(std::string_view templateName, glm::vec3 position = glm::vec3(0),
                                            glm::quat rotation = glm::quat(1, 0, 0, 0));
};

}  // namespace engine
