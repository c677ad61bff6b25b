/*
 * Queues input events as they arrive and turns them into one frame's state when BeginFrame runs.
 * The reading calls see only that state, so an event queued during a frame shows after the next
 * BeginFrame. Queues, state and captured pointer ids all live in the current context's InputState.
 * Capture withholds one pointer, while TakeQueuedPointers empties the whole pointer queue.
 */
#include "platform/input/input.h"

#include "platform/core/context.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {
namespace {

// Input state lives in the engine context: one per context, made on first use.
InputState& State() { return Ctx().Module<InputState>(); }

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void Input::QueuePointerDown(glm::vec2 position, int id, bool secondary) {
    State().queuedPointers.push_back({id, position, InputState::QueuedPointer::Down, secondary});
}
void Input::QueuePointerMove(glm::vec2 position, int id) {
    State().queuedPointers.push_back({id, position, InputState::QueuedPointer::Move, false});
}
void Input::QueuePointerUp(glm::vec2 position, int id) {
    State().queuedPointers.push_back({id, position, InputState::QueuedPointer::Up, false});
}
void Input::QueueKey(KeyCode key, bool down) { State().queuedKeys.emplace_back(key, down); }
void Input::QueueText(std::string_view text) { State().queuedText += text; }
void Input::QueueMouseScroll(glm::vec2 notches) {
    State().queuedScroll += notches;
}
void Input::QueueMousePosition(glm::vec2 position) {
    State().queuedMousePosition = position;
}

void Input::QueuePointerHover(glm::vec2 position) {
    State().queuedHover = position;
}
void Input::QueuePointerHoverEnd() {
    // Sets the outer optional with an empty inner one, meaning the hover ended; an empty outer
    // optional means no hover news this frame.
    State().queuedHover = std::optional<glm::vec2>{};
}

const std::vector<PointerState>& Input::Pointers() { return State().pointers; }

// New pointers are appended, so the front is the one listed longest. The result points into the
// vector and must not be kept across BeginFrame or Capture.
const PointerState* Input::Primary() {
    const auto& pointers = State().pointers;
    return pointers.empty() ? nullptr : &pointers.front();
}

bool Input::GetKey(KeyCode key) { return Contains(State().keysHeld, key); }
bool Input::GetKeyDown(KeyCode key) { return Contains(State().keysDown, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(State().keysUp, key); }

// Opposite keys cancel: A with D gives 0, while A with Left is still -1. An unknown axis name
// gives 0.
float Input::GetAxisRaw(std::string_view axis) {
    auto pair = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0;
        if (GetKey(pos1) || GetKey(pos2)) v += 1;
        if (GetKey(neg1) || GetKey(neg2)) v -= 1;
        return v;
    };
    if (axis == "Horizontal") return pair(KeyCode::A, KeyCode::Left, KeyCode::D, KeyCode::Right);
    if (axis == "Vertical") return pair(KeyCode::S, KeyCode::Down, KeyCode::W, KeyCode::Up);
    return 0;
}

const std::string& Input::TextTyped() { return State().textTyped; }
glm::vec2 Input::MouseScroll() {
    return State().mouseScroll;
}
std::optional<glm::vec2> Input::MousePosition() {
    return State().mousePosition;
}
std::optional<glm::vec2> Input::HoverPosition() {
    return State().hoverPosition;
}

void Input::BeginFrame() {
    InputState& s = State();
    // Pointers that went up last frame are gone; the rest carry over as held.
    std::erase_if(s.pointers, [](const PointerState& p) { return p.up; });
    for (auto& p : s.pointers) {
        p.down = false;
        p.delta = {0, 0};
    }
    for (const auto& q : s.queuedPointers) {
        if (auto captured = std::find(s.capturedPointers.begin(), s.capturedPointers.end(), q.id);
            captured != s.capturedPointers.end()) {
            // Its moves and release are dropped; a new press is the game's again.
            if (q.kind != InputState::QueuedPointer::Move) s.capturedPointers.erase(captured);
            // A release ends the capture and is dropped here; a press ends it and falls through to
            // be handled normally.
            if (q.kind != InputState::QueuedPointer::Down) continue;
        }
        auto it = std::find_if(s.pointers.begin(), s.pointers.end(), [&](const PointerState& p) { return p.id == q.id; });
        if (q.kind == InputState::QueuedPointer::Down) {
            // A press for an id already listed reuses its entry, so ids stay unique.
            if (it == s.pointers.end()) it = s.pointers.insert(s.pointers.end(), PointerState{q.id});
            it->delta = {0, 0};
            it->position = q.position;
            it->down = it->held = true;
            it->up = false;
            it->secondary = q.secondary;
        } else if (it != s.pointers.end()) {
            // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 4 + 6 = 10.
            // Events for an id that is not listed are ignored.
            it->delta += q.position - it->position;
            it->position = q.position;
            if (q.kind == InputState::QueuedPointer::Up) {
                // The entry stays for this frame so the release can be read, and the next
                // BeginFrame removes it. A tap within one frame shows down and up together, with
                // held false.
                it->held = false;
                it->up = true;
            }
        }
    }
    s.queuedPointers.clear();

    s.keysDown.clear();
    s.keysUp.clear();
    for (auto [key, down] : s.queuedKeys) {
        // A repeated down for a held key is ignored, so auto-repeat makes no new key-down. Down
        // and up queued in one frame land in both lists.
        if (down && !Contains(s.keysHeld, key)) {
            s.keysHeld.push_back(key);
            s.keysDown.push_back(key);
        } else if (!down && Contains(s.keysHeld, key)) {
            std::erase(s.keysHeld, key);
            s.keysUp.push_back(key);
        }
    }
    s.queuedKeys.clear();
    s.textTyped = std::move(s.queuedText);
    // A moved-from string has unspecified content, so it is emptied explicitly.
    s.queuedText.clear();
    s.mouseScroll = s.queuedScroll;
    s.queuedScroll = {0, 0};
    // Unlike the scroll, which restarts at zero, the position stays until a new one is queued.
    if (s.queuedMousePosition) s.mousePosition = s.queuedMousePosition;
    s.queuedMousePosition.reset();
    // The dereference strips only the outer optional, so a queued hover end copies an empty value
    // and clears the position.
    if (s.queuedHover) s.hoverPosition = *s.queuedHover;
    s.queuedHover.reset();
}

// Works on this frame's pointers, so it belongs after BeginFrame; an id that is not listed changes
// nothing.
void Input::Capture(int pointerId) {
    InputState& s = State();
    const auto it = std::find_if(s.pointers.begin(), s.pointers.end(),
                                 [&](const PointerState& p) { return p.id == pointerId; });
    if (it == s.pointers.end()) return;
    // A pointer that went up this same frame has nothing left to drop.
    if (!it->up) s.capturedPointers.push_back(pointerId);
    // Removing the entry hides the pointer from later readers in the same frame and invalidates
    // pointers from Primary.
    s.pointers.erase(it);
}

// Leaves an empty queue behind; queued keys, text, scroll and hover still reach the next
// BeginFrame.
std::vector<InputState::QueuedPointer> Input::TakeQueuedPointers() {
    return std::exchange(State().queuedPointers, {});
}

}  // namespace engine
