#pragma once
// Base of the drawn interface elements (images and texts): a colour with alpha, and whether
// the element catches pointers. The draw list and hit tests take graphics in hierarchy order.

#include "platform/ui/ui_behaviour.h"

#include <glm/vec4.hpp>

namespace engine {

class Graphic : public UiBehaviour {
public:
    /// Red, green, blue and alpha, each 0..1.
    glm::vec4 color{1, 1, 1, 1};
    /// Whether pointers hit this element (a transparent image still does).
    bool raycastTarget = true;

    /// The multiplier a Selectable's colour transition sets (white when none).
    glm::vec4 Tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    /// The colour drawn before CanvasGroup alpha: colour times tint.
    glm::vec4 DrawColor() const { return color * tint_; }

    /// Sizes this element asks of a layout (canvas units); 0 when it has no opinion.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

protected:
    Graphic() : UiBehaviour(Role::Graphic) {}

private:
    glm::vec4 tint_{1, 1, 1, 1};
};

}  // namespace engine
