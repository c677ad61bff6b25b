#pragma once
// What an interface element learns about a pointer event: which pointer, where, how far it
// moved this frame, where it went down, and for the mouse wheel how far it turned.

#include <glm/vec2.hpp>

#include <cstddef>

namespace engine {

/// The pointer events interface elements receive (also the entry types of an EventTrigger).
enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll  ///< the mouse wheel turned over the element
};
inline constexpr std::size_t kPointerEventTypeCount = 9;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};       ///< screen pixels, origin bottom-left
    glm::vec2 delta{0};          ///< movement since the previous frame, in pixels
    glm::vec2 pressPosition{0};  ///< where the pointer went down
    bool dragging = false;       ///< a drag has begun for this press
    glm::vec2 scrollDelta{0};    ///< wheel notches (Scroll): y > 0 away from the user, x > 0 right
};

}  // namespace engine
