#pragma once
// The loop without a window: fixed real steps, so real-time waits are exact in tests.

namespace engine {

class HeadlessLoop {
public:
    /// Runs frames of `step` seconds until `seconds` of real time have passed (paused steps
    /// take the place of frames while the application is paused; the clock still moves), or until a frame
    /// asks to quit (Application::Quit). Returns the exit code asked for, else 0.
    static int Run(double seconds, double step = 1.0 / 60.0);
};

}  // namespace engine
