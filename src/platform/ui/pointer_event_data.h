#pragma once
// What an interface element learns about a pointer event: which pointer, where, how far it
// moved this frame, and where it went down.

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
    EndDrag
};
inline constexpr std::size_t kPointerEventTypeCount = 8;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};       ///< screen pixels, origin bottom-left
    glm::vec2 delta{0};          ///< movement since the previous frame, in pixels
    glm::vec2 pressPosition{0};  ///< where the pointer went down
    bool dragging = false;       ///< a drag has begun for this press
};

}  // namespace engine
