/*
 * Keeps the fill amount within 0..1 and offers the sprite's size as the preferred layout size.
 */
#include "platform/ui/image.h"

#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    // Any non-finite amount becomes 0, so positive infinity gives 0 and not 1.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

float Image::PreferredWidth() const {
    return UiSystem::SpriteSize(sprite).x;
}
float Image::PreferredHeight() const {
    return UiSystem::SpriteSize(sprite).y;
}

}  // namespace engine
