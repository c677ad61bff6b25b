#pragma once
// One button of a radio group (BtnAnimManager): its pressed state, the sprites that show it,
// and the place it rests at when normal.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Image;
}

class BtnAnim : public engine::Behaviour {
public:
    /// Shows the state; may be empty (the sprite then stays).
    engine::Ref<engine::Image> btnImg;
    std::string defaultSprite;
    std::string pressedSprite;
    bool isPressed = false;

    /// Shows `pressedSprite` when pressed, else `defaultSprite`.
    void SetState();
    /// The world position the button rests at: where it was placed when created, as its
    /// parent is laid out now (a resize or a safe-area fit moves it with the layout).
    glm::vec3 InitialPos() const;

protected:
    void Awake() override;

private:
    glm::vec3 initialPos{0};
    /// The anchored position (or, outside an interface, the local position) at creation.
    glm::vec3 restPlacement_{0};
};
