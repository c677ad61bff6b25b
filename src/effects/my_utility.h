#pragma once
// Delayed calls carried by a routine of a given behaviour: the call runs once after a delay in
// game time, never inside the request, and is dropped if that behaviour's object is
// deactivated or destroyed first.

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "platform/core/scene_event.h"

#include <functional>

class MyUtility {
public:
    /// Calls `a` (when not empty) after `delay` seconds of game time, on a routine of `mb`.
    static void Invoke(engine::Behaviour* mb, std::function<void()> a, float delay);
    /// Raises a copy of `e`, taken now, after `delay` seconds of game time, on a routine of `mb`.
    static void Invoke(engine::Behaviour* mb, engine::SceneEvent e, float delay);

private:
    static engine::Routine InvokeRoutine(std::function<void()> a, float delay);
    static engine::Routine InvokeRoutine(engine::SceneEvent e, float delay);
};
