#pragma once
// A mask shaped by its element's graphic. Masks clip to the element's rectangle (the sprite's
// shape is not used); the mask's own graphic is drawn only when showMaskGraphic is set, and
// still catches pointers either way.

#include "platform/ui/rect_mask_2d.h"

namespace engine {

class Mask final : public RectMask2D {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
