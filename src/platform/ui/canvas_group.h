#pragma once
// Settings shared by an element and everything under it: an alpha that multiplies their
// colours, whether their controls can be used, and whether they catch pointers.

#include "platform/ui/ui_behaviour.h"

namespace engine {

class CanvasGroup final : public UiBehaviour {
public:
    CanvasGroup() : UiBehaviour(Role::CanvasGroup) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups further up do not apply below this one.
    bool ignoreParentGroups = false;
};

}  // namespace engine
