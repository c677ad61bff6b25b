#pragma once
// Game time and real time of the current context: scaled and real steps, clocks, frame count
// and the writable time scale.

#include <cstdint>

namespace engine {

/// The clocks one context keeps. The frame loop advances them; game code reads them via Time.
struct TimeState {
    double gameTime = 0;   ///< scaled clock (seconds)
    double realTime = 0;   ///< real clock (seconds since start)
    double fixedTime = 0;  ///< scaled clock at the last fixed step
    float deltaTime = 0;   ///< scaled step of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    /// Real time that passed while the application was paused, added to the next frame's step.
    double pausedRealTime = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    /// Scaled step of this frame: the real step capped at 1/3 s, times the time scale.
    static float DeltaTime();
    /// The real step of this frame.
    static float UnscaledDeltaTime();
    /// The fixed physics step (0.02 s of game time).
    static float FixedDeltaTime();
    /// Seconds of game time since start (stops at time scale 0).
    static double GameTime();
    /// The game clock at the latest fixed physics step.
    static double FixedTime();
    /// Seconds of real time since start.
    static double RealtimeSinceStartup();
    /// Frames begun since start.
    static std::uint64_t FrameCount();
    static float TimeScale();
    /// 0 pauses game time, 2 doubles it; a negative or non-finite value is refused and logged.
    static void SetTimeScale(float scale);
};

}  // namespace engine
