#pragma once
// Small reads of the scene the player's tasks share: a point on the floor plan, whether an
// object or a button shows.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace bot {

/// A point on the floor plan (x, z).
inline glm::vec2 Floor(glm::vec3 p) {
    return {p.x, p.z};
}

inline bool IsUp(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

inline bool ButtonShown(const engine::Ref<engine::Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace bot
