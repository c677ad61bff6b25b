#pragma once
// Step 1 of the frame: this frame's input events become Input's state; each pointer-down goes
// to the top-most interface element under it, and only when there is none, along a ray from
// the main camera through the pointer to the nearest collider, whose object's behaviours get
// OnPointerDown.

namespace engine {

class PointerDispatch {
public:
    /// Registers the input step in the current context (once; later calls do nothing).
    static void Install();
};

}  // namespace engine
