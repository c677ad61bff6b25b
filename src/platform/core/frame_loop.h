#pragma once
// One frame of the engine, in its fixed order:
//  1 input and pointer-downs, 2 fixed physics steps, 3 Start, 4 Update (tweens too),
//  5 routines and delayed calls, 6 animation, 7 LateUpdate, 8 render and end-of-frame waits,
//  9 deferred destruction, then a requested scene load.
// While the application is paused no frame runs: the loops take paused steps instead, in which
// only the real clock moves and the paused-step hooks run.

#include <string_view>

namespace engine {

class FrameLoop {
public:
    /// Runs one frame that took `realStep` seconds of real time. Real time that passed while
    /// paused is added to this frame's real step (the game step stays capped as always).
    static void RunFrame(double realStep);
    /// One loop step of `realStep` seconds while paused: the real clock moves on, game time
    /// stands still, and the paused-step hooks run.
    static void RunPausedStep(double realStep);
    /// What every loop does with one step: a frame, or a paused step while paused.
    static void Step(double realStep);
    /// Pauses or resumes the application as a phone does (an ad screen, the app sent to the
    /// background): behaviours get OnApplicationPause, and a paused loop runs no frames.
    static void SetApplicationPaused(bool paused);
    static bool IsApplicationPaused();
    /// Pauses the application while any holder holds it (the window sent to the background,
    /// the ad screen): the first hold pauses it, the release of the last hold resumes it.
    /// Holding twice or releasing what is not held changes nothing.
    static void HoldPause(std::string_view holder, bool hold);
    static bool IsPauseHeld(std::string_view holder);
};

}  // namespace engine
