#pragma once
// Clips the elements under this one to its rectangle: they are drawn and hit only inside it
// (the viewport of a scroll view).

#include "platform/ui/ui_behaviour.h"

namespace engine {

class RectMask2D : public UiBehaviour {
public:
    RectMask2D() : UiBehaviour(Role::RectMask) {}
};

}  // namespace engine
