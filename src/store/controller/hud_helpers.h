#pragma once
// Small helpers the store controller's topics share for its HUD: showing a button and the
// prompt colours.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

#include <glm/vec4.hpp>

namespace hud {

inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kGreen{0, 1, 0, 1};
inline constexpr glm::vec4 kRed{1, 0, 0, 1};

/// Shows or hides a HUD button (nothing when it is missing).
inline void ShowButton(const engine::Ref<engine::Button>& button, bool show) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(show);
}

}  // namespace hud
