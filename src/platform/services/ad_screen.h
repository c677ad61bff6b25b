#pragma once
// The full-screen ad as a phone shows it. When the game shows an interstitial, rewarded or
// app-open ad, the screen opens at the end of that frame and holds the application paused
// (behaviours get OnApplicationPause(true), no frames run, game time stands still while the
// real clock goes on). It shows the network, the format and a countdown of real time, then a
// close button. Closing it closes the simulated ad (a rewarded ad watched to the end earns its
// reward) and releases the pause; the SDK's callbacks arrive in the frames after.
// Headless and in tests it closes itself as soon as it may (auto-close); the desktop leaves it
// to the player. It also opens while the window holds the application paused, and the game
// resumes only once both have let go.

#include "platform/app/screen.h"
#include "platform/services/simulated_ad_mediation.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

/// Where the ad screen's parts are, in screen pixels (origin bottom-left).
struct AdScreenLayout {
    ScreenRect screen;
    ScreenRect closeButton;
    ScreenRect network;
    ScreenRect format;
    ScreenRect countdown;
    /// Text sizes in pixels.
    float titleSize = 0;
    float textSize = 0;
};

class AdScreen {
public:
    /// The name it holds the application paused under (FrameLoop::HoldPause).
    static constexpr const char* kPauseHolder = "ad screen";

    /// Watches the ad simulation of the current context from now on (once; later calls do
    /// nothing): the end of each frame and each paused step open the screen for a shown ad.
    static void Install();
    /// Whether the screen closes itself once it may (earned, for a rewarded ad). On unless set;
    /// the desktop turns it off, a test may too, to close it at will.
    static void SetAutoClose(bool autoClose);
    static bool AutoClose();

    static bool IsOpen();
    /// The ad on the screen; null while it is closed.
    static const SimulatedAdMediation::ShownAd* Ad();
    /// Seconds of real time before a format's close button shows (0 for a placed view).
    static double CountdownSeconds(AdFormat format);
    /// Seconds left of the countdown (0 once it may close, or when it is closed).
    static double SecondsLeft();
    /// Whether the close button shows.
    static bool CanClose();
    /// Closes it as the close button does (a rewarded ad earns its reward); refused with a
    /// logged line while the countdown runs. True when it closed.
    static bool Close();
    /// Closes it at once, before the countdown ends if it still runs: a rewarded ad earns
    /// nothing.
    static void CloseEarly();
    /// A tap on the screen: the close button once it shows closes it, anywhere else is a click
    /// on the ad. True when the screen is open (it takes every tap then).
    static bool Tap(glm::vec2 screenPoint);

    /// [SECTION] What it shows (the desktop draws it)
    static AdScreenLayout Layout();
    /// "Interstitial", "Rewarded", "App open" ...
    static std::string FormatLabel(AdFormat format);
    /// The countdown line: "Reward in 12 s", "Close in 3 s", then "Reward earned" or "".
    static std::string CountdownText();
};

}  // namespace engine
