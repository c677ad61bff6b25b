#pragma once
// Drives the store scene headless: loads "Gameplay", puts the player in front of a named object
// and aims the view at it, taps the aimed object, a screen point or a button, reads texts.

#include "support/game_fixture.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class QV_Gameplay;

namespace testsupport {

class StoreTest : public GameTest {
protected:
    /// Loads the store scene now; its objects have had Awake, not Start. Null when it failed.
    QV_Gameplay* LoadStore();
    /// Stands the player `distance` metres in front of the named object and aims the view at
    /// its centre, then runs one frame so the aim step sees it.
    void AimAt(std::string_view objectName, float distance = 2.0f);
    /// Aims the view at open floor nearby (nothing to select).
    void AimAtNothing();
    /// A tap at the centre of the screen, where the aim is; runs a frame.
    void TapAim();
    /// A tap at a screen point; runs a frame.
    void TapPoint(glm::vec2 screenPoint);
    /// A tap on a HUD element's centre; runs a frame.
    void TapButton(const engine::Button& button);
    static engine::GameObject* Object(std::string_view name);
    /// The text of the named HUD object's Text, or "" when there is none.
    static std::string TextOf(std::string_view name);
};

}  // namespace testsupport
