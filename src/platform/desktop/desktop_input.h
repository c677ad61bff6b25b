#pragma once
// Turns the window's events into the engine's input for the next frame: the left mouse button
// and each finger are pointers (a tap, a drag), the right button is the secondary pointer that
// looks around, the wheel's notches and the mouse's position (buttons held or not) are queued,
// the keys the game reads (WASD, arrows, Space, Return, Escape, Backspace, Shift, F11) are
// queued, and typed text goes to the focused input field. Positions become screen pixels from
// the bottom-left corner, as the engine's screen points are.

#include "platform/input/input.h"

#include <SDL_events.h>

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace engine {

class DesktopInput {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kLookPointer = 1;  ///< the right mouse button
    static constexpr int kFirstFinger = 2;

    /// Queues what `event` means; `windowSize` is what mouse positions are measured in and
    /// `drawableSize` the screen's pixels.
    void Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    /// Starts text entry while an input field has the keyboard, and stops it after.
    void UpdateTextEntry();
    /// Lets go of held buttons, fingers and keys (the window lost the focus).
    void ReleaseAll();

    /// The engine's key for a key of the keyboard (KeyCode::None for the others).
    static KeyCode KeyOf(SDL_Scancode scancode);
    /// A window position as a screen pixel from the bottom-left corner.
    static glm::vec2 ToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize);

private:
    int FingerPointer(SDL_FingerID finger, bool create);

    bool leftHeld_ = false;
    bool rightHeld_ = false;
    glm::vec2 lastPosition_{0};
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, glm::vec2> fingerPositions_;
    std::vector<KeyCode> keysHeld_;
    bool textEntry_ = true;  // SDL starts with text entry on
};

}  // namespace engine
