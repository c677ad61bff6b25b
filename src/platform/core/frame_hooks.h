#pragma once
// Places in the frame where engine modules (input, physics, rendering) plug in, so the core
// loop need not know them. Deques, so that a module made inside a hook may add its own hooks
// without moving the one being called; hooks added during a step run from that step on.

#include <deque>
#include <functional>

namespace engine {

struct FrameHooks {
    /// Step 1: the front end's events update Input and pointer-downs are dispatched.
    std::deque<std::function<void()>> input;
    /// Step 2: one fixed step of physics (called with the fixed step), then trigger callbacks.
    std::deque<std::function<void(float)>> fixedStep;
    /// Step 6: animation players advance and fire their clip events.
    std::deque<std::function<void(float)>> animation;
    /// Step 8: drawing (desktop only).
    std::deque<std::function<void()>> render;
    /// After the end-of-frame waits, just before deferred destruction (step 9).
    std::deque<std::function<void()>> beforeDestroy;
    /// Called before a scene's objects are torn down and after a new scene is built.
    std::deque<std::function<void()>> sceneUnloading;
    std::deque<std::function<void()>> sceneLoaded;
    /// The application was paused (true) or resumed (false), after the behaviours were told.
    std::deque<std::function<void(bool)>> applicationPause;
    /// Each loop step while the application is paused (no frame runs), with the real seconds
    /// it took: what stays on screen over a paused game (the ad screen) counts down and takes
    /// its taps here.
    std::deque<std::function<void(double)>> pausedStep;
};

}  // namespace engine
