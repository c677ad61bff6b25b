#pragma once
// Scene-builder helpers for the interface effects: a panel's staggered entrance and a row of
// buttons made a radio group, set up as an editor would set their fields.

#include "effects/btn_anim_manager.h"
#include "effects/ui_animations_manager.h"
#include "platform/core/ref.h"
#include "platform/math/ease.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace content {

using ItemList = std::vector<engine::Ref<engine::GameObject>>;

/// Timings of an entrance: each item pops over `scaleTime`, `nextScaleDelay` after the last.
struct EntranceStyle {
    float scaleTime = 0.25f;
    float nextScaleDelay = 0;
    engine::EaseType ease = engine::EaseType::easeOutBack;
    bool ignoreTime = true;
};

/// Gives `panel` an entrance of `items` (activated in turn) with `fixedItems` shown at its end.
/// An entrance activates its items: list only what the game never shows or hides itself.
UIAnimationsManager& AddEntrance(engine::GameObject& panel, ItemList items, const EntranceStyle& style,
                                 ItemList fixedItems = {});
/// The children of `parent`, in order.
ItemList ChildItems(const engine::Transform& parent);

/// Makes `buttons` (children of `bar`) a radio group on `bar`: default and pressed sprites,
/// the pointer's enter and exit wired to OnHover and OnExit. Add it once the buttons are placed.
BtnAnimManager& AddButtonGroup(engine::GameObject& bar, const std::vector<engine::GameObject*>& buttons,
                               AnimType type, float moveDis, float animTime, const std::string& defaultSprite,
                               const std::string& pressedSprite);

/// A loading spinner (a ring turning at 180 degrees a second of game time) of `size` units at
/// `position` from `anchor` of `parent`.
engine::GameObject& AddSpinner(engine::RectTransform& parent, glm::vec2 anchor, glm::vec2 position,
                               float size);

}  // namespace content
