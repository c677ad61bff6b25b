#pragma once
// Step 1 of the frame: this frame's input events become Input's state; each pointer-down goes
// to the top-most interface element under it, and only when there is none, along a ray from
// the main camera through the pointer to the nearest collider, whose object's behaviours get
// OnPointerDown. Before either, what lies over the whole game (a banner ad) may claim a
// pointer-down: the pointer is then taken from the game until it goes up.

#include <glm/vec2.hpp>

#include <functional>

namespace engine {

/// Answers a pointer-down at a screen point; true when it took it.
using PointerClaim = std::function<bool(glm::vec2 screenPoint)>;

class PointerDispatch {
public:
    /// Registers the input step in the current context (once; later calls do nothing).
    static void Install();
    /// Adds a claimer asked, in the order added, about each primary pointer-down first.
    static void AddClaim(PointerClaim claim);
};

}  // namespace engine
