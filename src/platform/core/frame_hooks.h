#pragma once
// Places in the frame where engine modules (input, physics, rendering) plug in, so the core
// loop need not know them.

#include <functional>
#include <vector>

namespace engine {

struct FrameHooks {
    /// Step 1: the front end's events update Input and pointer-downs are dispatched.
    std::vector<std::function<void()>> input;
    /// Step 2: one fixed step of physics (called with the fixed step), then trigger callbacks.
    std::vector<std::function<void(float)>> fixedStep;
    /// Step 6: animation players advance and fire their clip events.
    std::vector<std::function<void(float)>> animation;
    /// Step 8: drawing (desktop only).
    std::vector<std::function<void()>> render;
    /// Called before a scene's objects are torn down and after a new scene is built.
    std::vector<std::function<void()>> sceneUnloading;
    std::vector<std::function<void()>> sceneLoaded;
};

}  // namespace engine
