/*
 * Runs the full-screen ad on top of a paused game. Two context hooks call Watch, which copies the
 * ad the simulation shows into the per-context state, starts the real-time countdown and takes the
 * pause; Finish clears that state, closes the ad in the simulation and lets the pause go. While
 * the ad is up, PausedStep takes the queued touches and feeds presses to Tap, which closes the
 * screen or clicks the ad. Close, CloseEarly and auto-close end in Finish too, and differ in
 * whether the countdown must be over. Install has to run in a context before a screen can open
 * there.
 */
#include "platform/services/ad_screen.h"

#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/core/frame_loop.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/ad_views.h"
#include "platform/services/services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <vector>

namespace engine {
namespace {

// A stepped clock sums its steps with a rounding error; a countdown ends within it.
constexpr double kClockTolerance = 1e-6;

// Sizes in points (see AdViews for a point).
constexpr float kCloseButtonPoints = 36;
constexpr float kCloseMarginPoints = 12;
constexpr float kTitlePoints = 28;
constexpr float kTextPoints = 16;

// The screen is open exactly while `ad` holds a value. It is a copy, so it stays readable after
// the simulation drops its own; `openedAt` is on the real clock, as the countdown must go on while
// the game is paused.
struct AdScreenState {
    bool installed = false;
    bool autoClose = true;
    std::optional<SimulatedAdMediation::ShownAd> ad;
    double openedAt = 0;
};

AdScreenState& State() {
    return Ctx().Module<AdScreenState>();
}

bool IsFullScreen(AdFormat format) {
    return format != AdFormat::Banner && format != AdFormat::MediumRectangle;
}

bool Rewards(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// The left and bottom edges belong to the rectangle, the right and top ones do not, so two
// rectangles side by side never both claim a point.
bool Contains(const ScreenRect& rect, glm::vec2 p) {
    return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
}

void Finish(bool earned) {
    AdScreenState& state = State();
    if (!state.ad) return;
    // Copied because the reset below destroys the string it comes from.
    const std::string unitId = state.ad->info.adUnitIdentifier;
    state.ad.reset();
    SimulatedAdMediation* ads = Services::FindSimulatedAds();
    // The simulation may have been replaced or have moved on to another ad, so it is told to close
    // only if it still shows this unit.
    if (ads && ads->Shown() && ads->Shown()->info.adUnitIdentifier == unitId) ads->Close(earned);
    Debug::Logf("ad screen: {} closed{}", unitId, earned ? "" : " early");
    FrameLoop::HoldPause(AdScreen::kPauseHolder, false);
}

// Opens the screen for a full-screen ad the simulation shows; lets go of an ad that went away
// without it (its simulation replaced, or closed from outside).
void Watch() {
    AdScreenState& state = State();
    const SimulatedAdMediation* ads = Services::FindSimulatedAds();
    const auto* shown = ads && ads->Shown() ? &*ads->Shown() : nullptr;
    if (state.ad) {
        // Ads are told apart by unit id alone; while the same unit stays up, its opening time and
        // countdown are left as they are.
        if (shown && shown->info.adUnitIdentifier == state.ad->info.adUnitIdentifier) return;
        state.ad.reset();
        FrameLoop::HoldPause(AdScreen::kPauseHolder, false);
    }
    // Reached with the screen closed, also right after an old ad was let go, so a new ad can open
    // in the same call. Banners and medium rectangles do not open it.
    if (!shown || !IsFullScreen(shown->format)) return;
    state.ad = *shown;
    state.openedAt = Time::RealtimeSinceStartup();
    Debug::Logf("ad screen: {} from {} opened", shown->info.adFormat, shown->info.networkName);
    FrameLoop::HoldPause(AdScreen::kPauseHolder, true);
}

void PausedStep(double) {
    // Looks again before touching the input, so that an ad that appeared or went away during the
    // pause is handled first; without an open ad the queue is left alone.
    Watch();
    if (!State().ad) return;
    // Taps while the ad is up are the ad's; no frame after it sees them. A finger lifted meanwhile
    // still lifts in the game: one held since before the ad (on the look pad, say) would else
    // stay down in it for good. A lift of a finger the game never had is ignored there.
    std::vector<InputState::QueuedPointer> lifts;
    // The ad is checked again for each event because a tap may close it midway; later presses in
    // the batch are then dropped, but lifts are still collected.
    for (const InputState::QueuedPointer& event : Input::TakeQueuedPointers()) {
        if (event.kind == InputState::QueuedPointer::Up)
            lifts.push_back(event);
        else if (State().ad && event.kind == InputState::QueuedPointer::Down && !event.secondary)
            AdScreen::Tap(event.position);
    }
    for (const InputState::QueuedPointer& lift : lifts) Input::QueuePointerUp(lift.position, lift.id);
    // Checked afresh, since a tap above may already have closed the screen.
    if (State().ad && State().autoClose && AdScreen::CanClose()) AdScreen::Close();
}

}  // namespace

void AdScreen::Install() {
    AdScreenState& state = State();
    // The flag lives in the context's state, so a repeated call cannot add the hooks twice and a
    // new context gets its own.
    if (state.installed) return;
    state.installed = true;
    Ctx().hooks.beforeDestroy.push_back(Watch);
    Ctx().hooks.pausedStep.push_back(PausedStep);
}

void AdScreen::SetAutoClose(bool autoClose) {
    State().autoClose = autoClose;
}

bool AdScreen::AutoClose() {
    return State().autoClose;
}

bool AdScreen::IsOpen() {
    return State().ad.has_value();
}

const SimulatedAdMediation::ShownAd* AdScreen::Ad() {
    const AdScreenState& state = State();
    return state.ad ? &*state.ad : nullptr;
}

double AdScreen::CountdownSeconds(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return 5;
        case AdFormat::Rewarded:
        case AdFormat::RewardedInterstitial:
            return 15;
        case AdFormat::AppOpen:
            return 3;
        case AdFormat::Banner:
        case AdFormat::MediumRectangle:
            return 0;
    }
    // Reached only by a value outside the enumeration, which then has no countdown.
    return 0;
}

double AdScreen::SecondsLeft() {
    const AdScreenState& state = State();
    if (!state.ad) return 0;
    // An interstitial opened at 100.0 has 5 - 3.2 = 1.8 s left at 103.2. Remainders within the
    // tolerance, and negative ones, become exactly 0, which CanClose relies on when it compares
    // with 0.
    const double passed = Time::RealtimeSinceStartup() - state.openedAt;
    const double left = CountdownSeconds(state.ad->format) - passed;
    return left <= kClockTolerance ? 0 : left;
}

bool AdScreen::CanClose() {
    // The open check is needed because SecondsLeft is also 0 when no ad is up.
    return IsOpen() && SecondsLeft() == 0;
}

bool AdScreen::Close() {
    if (!IsOpen()) return false;
    if (!CanClose()) {
        Debug::Logf("ad screen: close refused, {:.1f} s of the countdown left", SecondsLeft());
        return false;
    }
    Finish(true);
    return true;
}

void AdScreen::CloseEarly() {
    // CanClose is evaluated before Finish clears the ad, so a call made after the countdown still
    // counts as earned.
    Finish(CanClose());
}

bool AdScreen::Tap(glm::vec2 screenPoint) {
    const AdScreenState& state = State();
    if (!state.ad) return false;
    // Until the countdown ends the button's area is part of the ad, and a tap there counts as a
    // click.
    if (CanClose() && Contains(Layout().closeButton, screenPoint)) {
        Close();
        return true;
    }
    if (SimulatedAdMediation* ads = Services::FindSimulatedAds()) ads->Click(state.ad->info.adUnitIdentifier);
    return true;
}

AdScreenLayout AdScreen::Layout() {
    const float point = AdViews::PixelsPerPoint();
    const float width = float(Screen::Width()), height = float(Screen::Height());
    const ScreenRect safe = Screen::SafeArea();
    AdScreenLayout layout;
    layout.screen = {0, 0, width, height};
    const float button = kCloseButtonPoints * point, margin = kCloseMarginPoints * point;
    // Measured from the safe area's top right corner: at 2.7 pixels per point the button is 97.2
    // pixels wide and the margin 32.4, so its left edge lies 129.6 pixels in from the right.
    layout.closeButton = {safe.x + safe.width - margin - button, safe.y + safe.height - margin - button,
                          button, button};
    layout.titleSize = kTitlePoints * point;
    layout.textSize = kTextPoints * point;
    const float line = layout.titleSize * 1.5f;
    layout.network = {safe.x, safe.y + safe.height * 0.55f, safe.width, line};
    // Y grows upwards, so subtracting one line puts the format directly below the network name.
    layout.format = {safe.x, layout.network.y - line, safe.width, line};
    layout.countdown = {safe.x, safe.y + margin, safe.width, line};
    return layout;
}

std::string AdScreen::FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "App open";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MediumRectangle:
            return "Medium rectangle";
    }
    return "";
}

std::string AdScreen::CountdownText() {
    const SimulatedAdMediation::ShownAd* ad = Ad();
    if (!ad) return "";
    const bool rewards = Rewards(ad->format);
    const double left = SecondsLeft();
    // Rounded up, so 4.2 s reads as 5 and the last moments read as 1, never 0, while the countdown
    // runs.
    if (left > 0) return fmt::format("{} in {} s", rewards ? "Reward" : "Close", int(std::ceil(left)));
    return rewards ? "Reward earned" : "";
}

}  // namespace engine
