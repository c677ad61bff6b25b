#pragma once
// Small helpers the store's HUD code shares: setting a text, showing an object, a text's
// holder or a button, and the prompt colours.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <glm/vec4.hpp>

#include <string>

namespace hud {

inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kGreen{0, 1, 0, 1};
inline constexpr glm::vec4 kRed{1, 0, 0, 1};

/// Sets a HUD text (nothing when it is missing).
inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

/// Shows or hides a HUD object (nothing when it is missing).
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

/// Shows or hides a text's own object.
inline void ShowTextObject(const engine::Ref<engine::Text>& text, bool show) {
    if (engine::Text* t = text.Get()) t->GetGameObject().SetActive(show);
}

/// Lets a HUD button take taps or not (nothing when it is missing).
inline void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

/// Shows or hides the object a text sits in (a row, a header, a badge).
inline void ShowParent(const engine::Ref<engine::Text>& text, bool show) {
    if (const engine::Text* t = text.Get())
        if (engine::Transform* parent = t->GetTransform().Parent()) parent->GetGameObject().SetActive(show);
}

/// Shows or hides a HUD button (nothing when it is missing).
inline void ShowButton(const engine::Ref<engine::Button>& button, bool show) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(show);
}

}  // namespace hud
