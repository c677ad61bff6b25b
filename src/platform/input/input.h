#pragma once
// Pointer, key and axis input as the game reads it. The front end (or a test) feeds events;
// the frame's input step turns them into this frame's state and dispatches pointer-downs.

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode { None, W, A, S, D, Up, Down, Left, Right, Space, Escape, Return, Backspace, LeftShift, F11 };

/// One pointer (mouse or touch) in screen pixels, origin bottom-left.
struct PointerState {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    bool down = false;     ///< went down this frame
    bool held = false;     ///< is down now
    bool up = false;       ///< went up this frame
    bool secondary = false;  ///< the right mouse button
};

struct InputState {
    std::vector<PointerState> pointers;
    std::vector<KeyCode> keysHeld;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    glm::vec2 mouseScroll{0};  ///< wheel notches this frame: y > 0 away from the user, x > 0 right
    /// Where the mouse is, buttons held or not (none until a mouse reported a position).
    std::optional<glm::vec2> mousePosition;
    std::string textTyped;  ///< text entered this frame (for input fields)
    // Events queued by the front end or a test for the next frame.
    struct QueuedPointer {
        int id;
        glm::vec2 position;
        enum Kind { Down, Move, Up } kind;
        bool secondary;
    };
    std::vector<QueuedPointer> queuedPointers;
    std::vector<std::pair<KeyCode, bool>> queuedKeys;
    std::string queuedText;
    glm::vec2 queuedScroll{0};
    std::optional<glm::vec2> queuedMousePosition;
    /// Where the mouse hovers with no button held (none: no hover, or it left the window).
    std::optional<glm::vec2> hoverPosition;
    std::optional<std::optional<glm::vec2>> queuedHover;
    /// Pointers taken from the game until they go up (Input::Capture).
    std::vector<int> capturedPointers;
};

class Input {
public:
    // [SECTION] Feeding (front end, tests)
    static void QueuePointerDown(glm::vec2 position, int id = 0, bool secondary = false);
    static void QueuePointerMove(glm::vec2 position, int id = 0);
    static void QueuePointerUp(glm::vec2 position, int id = 0);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string_view text);
    /// Wheel notches (fractions from a touchpad): y > 0 away from the user, x > 0 to the right.
    /// Notches queued within one frame add up.
    static void QueueMouseScroll(glm::vec2 notches);
    /// The mouse's position in screen pixels, whether a button is held or not (the wheel
    /// scrolls what lies under it).
    static void QueueMousePosition(glm::vec2 position);
    /// The mouse moving with no button held: interface elements under it get pointer enter
    /// and exit (never down, click or drag). It stays until the next hover or its end.
    static void QueuePointerHover(glm::vec2 position);
    /// The hovering mouse left the window: what it was over gets pointer exit.
    static void QueuePointerHoverEnd();

    // [SECTION] Reading (game)
    /// Pointers this frame, the first one first.
    static const std::vector<PointerState>& Pointers();
    /// The first pointer, if any is down or went up this frame.
    static const PointerState* Primary();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// "Horizontal" (A/D, Left/Right) or "Vertical" (S/W, Down/Up): -1, 0 or 1.
    static float GetAxisRaw(std::string_view axis);
    static const std::string& TextTyped();
    /// The wheel's notches this frame (zero when it did not turn).
    static glm::vec2 MouseScroll();
    /// The mouse's screen position; none where there is no mouse (headless, touch only).
    static std::optional<glm::vec2> MousePosition();
    /// Where the mouse hovers with no button held; none without a hover.
    static std::optional<glm::vec2> HoverPosition();

    /// Internal: step 1 of the frame turns queued events into this frame's state.
    static void BeginFrame();
    /// Takes a pointer from the game until it goes up: it leaves this frame's pointers and its
    /// later moves and release are dropped (a tap that something over the game answered).
    static void Capture(int pointerId);
    /// Takes the pointer events queued so far, so that no frame sees them (what is on screen
    /// over a paused game answers them itself).
    static std::vector<InputState::QueuedPointer> TakeQueuedPointers();
};

}  // namespace engine
