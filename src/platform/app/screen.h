#pragma once
// The screen the game draws on: its size in pixels, the safe area (the part not covered by a
// notch or rounded corners) and the sleep timeout. The front end writes them; headless they
// hold a phone-like landscape screen.

#include <glm/vec4.hpp>

namespace engine {

/// A rectangle in pixels, origin at the bottom-left (as screen positions are).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int Width();
    static int Height();
    /// The safe area; the whole screen unless a front end or test sets another.
    static ScreenRect SafeArea();
    /// Sets the size (the safe area follows unless one was set explicitly).
    static void SetSize(int width, int height);
    /// Sets the safe area explicitly (a front end emulating a notch).
    static void SetSafeArea(ScreenRect area);
    static int SleepTimeout();
    /// kNeverSleep keeps the screen from dimming or sleeping.
    static void SetSleepTimeout(int timeout);
    /// Restores the defaults (1920 x 1080, full safe area, system sleep setting).
    static void Reset();
};

}  // namespace engine
