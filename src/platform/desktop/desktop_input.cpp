/*
 * Turns SDL events into the engine's queued input, with positions converted to drawable pixels and
 * y running up. Handle takes one event at a time and records which buttons, fingers and keys are
 * down, and where. ReleaseAll relies on that record to lift everything when the window loses
 * focus, so each press and release must keep it in step. UpdateTextEntry runs apart from the
 * events and follows the focused input field.
 */
#include "platform/desktop/desktop_input.h"

#include "platform/ui/ui_system.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Scancodes name places on the keyboard, not letters, so W, A, S and D stay in the same spot on
// any layout. Both Shifts and both Enters fold into one key each, and Handle drops whatever maps
// to None.
KeyCode DesktopInput::KeyOf(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        case SDL_SCANCODE_UP:
            return KeyCode::Up;
        case SDL_SCANCODE_DOWN:
            return KeyCode::Down;
        case SDL_SCANCODE_LEFT:
            return KeyCode::Left;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::Right;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_F11:
            return KeyCode::F11;
        default:
            return KeyCode::None;
    }
}

// Flips y and scales window units to drawable pixels, which differ on high-density displays. For
// an 800x600 window with a 1600x1200 drawable, the point 100, 50 becomes 200, 1100. A window side
// of zero falls back to a scale of 1 rather than dividing by it.
glm::vec2 DesktopInput::ToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    const glm::vec2 scale(windowSize.x > 0 ? float(drawableSize.x) / float(windowSize.x) : 1.0f,
                          windowSize.y > 0 ? float(drawableSize.y) / float(windowSize.y) : 1.0f);
    const glm::vec2 pixel = windowPoint * scale;
    return {pixel.x, float(drawableSize.y) - pixel.y};
}

// Gives the pointer number of a finger, or -1 for an unknown one when `create` is false. If two
// fingers are down and the first lifts, the next to land takes the first number again while the
// other keeps its own.
int DesktopInput::FingerPointer(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest free number, so a lone finger is always the same pointer.
    int id = kFirstFinger;
    while (fingerPositions_.contains(id)) ++id;
    // The two maps gain and lose entries together: a number counts as free only when it has no
    // position. The zero just reserves it until Handle stores the real point.
    fingers_[finger] = id;
    fingerPositions_[id] = glm::vec2(0);
    return id;
}

void DesktopInput::Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also report their fingers as a mouse; the fingers are used instead.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p =
                ToScreen({float(event.button.x), float(event.button.y)}, windowSize, drawableSize);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Acting only on a change keeps presses and releases paired: a button let go after
            // ReleaseAll has lifted it queues no second release.
            if (event.button.button == SDL_BUTTON_LEFT && down != leftHeld_) {
                leftHeld_ = down;
                if (down)
                    Input::QueuePointerDown(p, kMousePointer);
                else
                    Input::QueuePointerUp(p, kMousePointer);
            } else if (event.button.button == SDL_BUTTON_RIGHT && down != rightHeld_) {
                // The right button drives a pointer of its own, so both buttons can be held at
                // once without ending each other's press.
                rightHeld_ = down;
                if (down)
                    Input::QueuePointerDown(p, kLookPointer, true);
                else
                    Input::QueuePointerUp(p, kLookPointer);
            }
            // Kept for ReleaseAll, which has no event to take a position from.
            lastPosition_ = p;
            Input::QueueMousePosition(p);
            // Released, the mouse hovers again where it is.
            if (!leftHeld_ && !rightHeld_) Input::QueuePointerHover(p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p =
                ToScreen({float(event.motion.x), float(event.motion.y)}, windowSize, drawableSize);
            // With both buttons held, one motion moves both pointers; hovering is reported only
            // while neither is down.
            if (leftHeld_) Input::QueuePointerMove(p, kMousePointer);
            if (rightHeld_) Input::QueuePointerMove(p, kLookPointer);
            if (!leftHeld_ && !rightHeld_) Input::QueuePointerHover(p);
            lastPosition_ = p;
            Input::QueueMousePosition(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Whole notches from a wheel, fractions from a touchpad; some systems report a
            // "natural" direction, turned back here so that y > 0 is always away from the user.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueMousePosition(
                ToScreen({float(event.wheel.mouseX), float(event.wheel.mouseY)}, windowSize, drawableSize));
            Input::QueueMouseScroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * sign);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run 0..1 over the window.
            const glm::vec2 p(event.tfinger.x * float(drawableSize.x),
                              (1.0f - event.tfinger.y) * float(drawableSize.y));
            // Only a touch-down may claim a number. A motion or lift of a finger already
            // forgotten, as after ReleaseAll, gets -1 and is dropped.
            const int id = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) {
                Input::QueuePointerDown(p, id);
            } else if (event.type == SDL_FINGERMOTION) {
                Input::QueuePointerMove(p, id);
            } else {
                Input::QueuePointerUp(p, id);
                fingers_.erase(event.tfinger.fingerId);
                fingerPositions_.erase(id);
                // Leaves before the store below, which would put the erased position back and keep
                // the number taken for good.
                break;
            }
            fingerPositions_[id] = p;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(event.key.keysym.scancode);
            if (key == KeyCode::None) break;
            const bool down = event.type == SDL_KEYDOWN;
            if (down && event.key.repeat) {
                // A held Backspace goes on deleting: each repeat is a fresh press.
                if (key == KeyCode::Backspace) {
                    // The release comes first so that the press after it counts as new. Repeats of
                    // other keys are ignored, as they are already held.
                    Input::QueueKey(key, false);
                    Input::QueueKey(key, true);
                }
                break;
            }
            Input::QueueKey(key, down);
            // Listed once even when two physical keys share a code, such as both Shifts, so
            // ReleaseAll queues a single release for it.
            if (down && std::find(keysHeld_.begin(), keysHeld_.end(), key) == keysHeld_.end())
                keysHeld_.push_back(key);
            if (!down) std::erase(keysHeld_, key);
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters come as UTF-8 text, already shaped by the layout or input method,
            // apart from the key events above.
            Input::QueueText(event.text.text);
            break;
        default:
            break;
    }
}

void DesktopInput::UpdateTextEntry() {
    const bool wanted = UiSystem::FocusedInputField() != nullptr;
    // Called after every pump of events, so SDL is told only when the wish changes.
    if (wanted == textEntry_) return;
    textEntry_ = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Queues a release for everything still down, since the real ones may never reach a window without
// focus. The releases are queued before the records are cleared because they are read from them; a
// second call in a row queues nothing.
void DesktopInput::ReleaseAll() {
    if (leftHeld_) Input::QueuePointerUp(lastPosition_, kMousePointer);
    if (rightHeld_) Input::QueuePointerUp(lastPosition_, kLookPointer);
    leftHeld_ = rightHeld_ = false;
    for (const auto& [id, position] : fingerPositions_) Input::QueuePointerUp(position, id);
    fingers_.clear();
    fingerPositions_.clear();
    for (KeyCode key : keysHeld_) Input::QueueKey(key, false);
    keysHeld_.clear();
}

}  // namespace engine
