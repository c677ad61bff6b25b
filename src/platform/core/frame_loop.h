#pragma once
// One frame of the engine, in its fixed order:
//  1 input and pointer-downs, 2 fixed physics steps, 3 Start, 4 Update (tweens too),
//  5 routines and delayed calls, 6 animation, 7 LateUpdate, 8 render and end-of-frame waits,
//  9 deferred destruction, then a requested scene load.

namespace engine {

class FrameLoop {
public:
    /// Runs one frame that took `realStep` seconds of real time.
    static void RunFrame(double realStep);
    /// Pauses or resumes the application as a phone does (an ad screen, the app sent to the
    /// background): behaviours get OnApplicationPause, and a paused loop runs no frames.
    static void SetApplicationPaused(bool paused);
    static bool IsApplicationPaused();
};

}  // namespace engine
