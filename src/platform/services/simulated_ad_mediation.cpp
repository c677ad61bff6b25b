/*
 * Walks ad units through Idle, Loading, Ready and Showing, with timers standing in for the network
 * and results handed to the game through delayed callbacks. Load leads to StartLoad, whose timer
 * runs FinishLoad; a unit with an entry in `views_` is finished by FinishViewLoad instead.
 * Full-screen ads then go through Show and Close, which share the single `shown_` slot, while
 * placed views are switched by ShowView and HideView and reloaded by Refresh. Initialize has to
 * complete first, because Load is ignored until then.
 */
#include "platform/services/simulated_ad_mediation.h"

#include "platform/app/log.h"
#include "platform/services/service_callbacks.h"

#include <algorithm>

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MediumRectangle:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::RewardedInterstitial:
            return "REWARDED_INTER";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can still
    // warn when a new format is left out.
    return "UNKNOWN";
}

namespace {

// For failed outcomes only: callers rule out Success first, since anything but NoFill reads as
// NetworkError.
const char* OutcomeCode(AdLoadOutcome outcome) {
    return outcome == AdLoadOutcome::NoFill ? "NoFill" : "NetworkError";
}

bool IsPlacedView(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::MediumRectangle;
}

}  // namespace

SimulatedAdMediation::SimulatedAdMediation(SimulatedAdsSettings settings, std::uint32_t seed,
                                           ServiceCallSink sink)
    : settings_(std::move(settings)), random_(seed), sink_(std::move(sink)) {}

// The sink is optional. A null `info` or an empty `code` leaves its parameters out, so a plain
// "load" carries just `ad_unit`, while a failed display carries the error code and the ad's
// details.
void SimulatedAdMediation::Report(const char* kind, const std::string& unitId, const AdInfo* info,
                                  const std::string& code) {
    if (!sink_) return;
    ServiceParameters parameters{{"ad_unit", unitId}};
    if (!code.empty()) parameters.emplace_back("error_code", code);
    if (info) {
        parameters.emplace_back("ad_format", info->adFormat);
        parameters.emplace_back("network", info->networkName);
        parameters.emplace_back("revenue", info->revenue);
    }
    sink_({"ad", kind, std::move(parameters)});
}

// Callbacks posted here capture the unit id rather than a Unit pointer and look the unit up again
// on delivery, so they act on its state at that time.
void SimulatedAdMediation::Post(double delaySeconds, std::function<void()> callback) {
    ServiceCallbacks::Post(alive_, delaySeconds, std::move(callback));
}

// The format's numeric value is the index here and in `settings_.revenue`; both arrays have six
// slots, so a seventh format needs both enlarged.
const AdCallbacks& SimulatedAdMediation::CallbacksOf(AdFormat format) const {
    return callbacks_[static_cast<std::size_t>(format)];
}

void SimulatedAdMediation::SetUserId(const std::string& userId) {
    userId_ = userId;
}

void SimulatedAdMediation::Initialize(const std::string& sdkKey, std::function<void()> initialized) {
    // `starting_` is never cleared, so a second call is refused both during the start delay and
    // after it, and its `initialized` callback is dropped.
    if (starting_ || initialized_) {
        Debug::Log("ads: the SDK is already started; the second start is ignored");
        return;
    }
    if (sdkKey.empty()) Debug::LogWarning("ads: started without an SDK key");
    starting_ = true;
    Post(settings_.startSeconds, [this, initialized = std::move(initialized)] {
        // Set before the callback runs, so the game can call Load from inside it.
        initialized_ = true;
        Report("initialized", "");
        if (initialized) initialized();
    });
}

void SimulatedAdMediation::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    callbacks_[static_cast<std::size_t>(format)] = std::move(callbacks);
}

// Returns null for an id the settings don't list; otherwise creates the unit on first use with the
// configured format. Units are never erased and map nodes don't move, so the pointer stays valid
// while other units are added.
SimulatedAdMediation::Unit* SimulatedAdMediation::FindUnit(const std::string& unitId) {
    auto known = settings_.units.find(unitId);
    if (known == settings_.units.end()) return nullptr;
    auto [it, added] = units_.try_emplace(unitId);
    if (added) it->second.format = known->second;
    return &it->second;
}

// Draws the network first and the revenue second. Both come from the one seeded stream, so
// swapping them would change the results of a given seed.
AdInfo SimulatedAdMediation::MakeInfo(const std::string& unitId, AdFormat format) {
    const RevenueRange range = settings_.revenue[static_cast<std::size_t>(format)];
    AdInfo info;
    info.adUnitIdentifier = unitId;
    info.adFormat = AdFormatName(format);
    info.networkName =
        settings_.networks.empty() ? "" : settings_.networks[random_.Index(settings_.networks.size())];
    info.revenue = random_.Range(range.min, range.max);
    return info;
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& unitId) {
    if (!initialized_) {
        Debug::Logf("ads: load of {} before the SDK started is ignored", unitId);
        return;
    }
    Unit* unit = FindUnit(unitId);
    if (!unit) {
        // An unknown id has no unit and so no format of its own; the failure goes to the callbacks
        // of the format the caller passed.
        Post(settings_.callbackSeconds, [this, format, unitId] {
            Report("load_failed", unitId, nullptr, settings_.unknownUnitError);
            if (auto& failed = CallbacksOf(format).loadFailed)
                failed(unitId, AdError{settings_.unknownUnitError, "no ad unit of that id"});
        });
        return;
    }
    if (unit->state != UnitState::Idle) {
        Debug::Logf("ads: load of {} ignored: it is already loading, ready or showing", unitId);
        return;
    }
    StartLoad(unitId, *unit);
}

// The unit must not be Loading already, or two timers would race for one result. A refreshed view
// leaves Ready here, so IsReady is false until the new load ends, even though the view still holds
// its ad.
void SimulatedAdMediation::StartLoad(const std::string& unitId, Unit& unit) {
    const double loadSeconds = random_.Range(settings_.loadSecondsMin, settings_.loadSecondsMax);
    unit.state = UnitState::Loading;
    Report("load", unitId);
    Post(loadSeconds, [this, unitId] { FinishLoad(unitId); });
}

void SimulatedAdMediation::FinishLoad(const std::string& unitId) {
    Unit* unit = FindUnit(unitId);
    if (!unit || unit->state != UnitState::Loading) return;
    AdLoadOutcome outcome = AdLoadOutcome::Success;
    // A scripted outcome takes no random draw, so scripting a load also shifts the draws that
    // follow it.
    if (!unit->loadScript.empty()) {
        outcome = unit->loadScript.front();
        unit->loadScript.pop_front();
    } else {
        // One draw decides both failures by stacking their rates. With 0.1 and 0.02, a draw of
        // 0.05 is NoFill, 0.11 is NetworkError and 0.5 is Success.
        const double draw = random_.Value();
        if (draw < settings_.noFillRate)
            outcome = AdLoadOutcome::NoFill;
        else if (draw < settings_.noFillRate + settings_.networkErrorRate)
            outcome = AdLoadOutcome::NetworkError;
    }
    // The entry in `views_` selects this path, not the unit's format.
    if (auto view = views_.find(unitId); view != views_.end()) {
        FinishViewLoad(unitId, *unit, view->second, outcome);
        return;
    }
    const AdCallbacks& callbacks = CallbacksOf(unit->format);
    if (outcome != AdLoadOutcome::Success) {
        // Idle is set before the callback so that a Load made inside `loadFailed` is accepted.
        unit->state = UnitState::Idle;
        Report("load_failed", unitId, nullptr, OutcomeCode(outcome));
        if (callbacks.loadFailed) callbacks.loadFailed(unitId, AdError{OutcomeCode(outcome), "no ad loaded"});
        return;
    }
    unit->state = UnitState::Ready;
    unit->loadedInfo = MakeInfo(unitId, unit->format);
    Report("loaded", unitId, &unit->loadedInfo);
    if (callbacks.loaded) callbacks.loaded(unitId, unit->loadedInfo);
}

void SimulatedAdMediation::FinishViewLoad(const std::string& unitId, Unit& unit, ViewState& view,
                                          AdLoadOutcome outcome) {
    const AdCallbacks& callbacks = CallbacksOf(unit.format);
    if (outcome != AdLoadOutcome::Success) {
        // A failed refresh keeps the ad it had (the next refresh tries again); a view with no
        // ad at all tries again by itself.
        unit.state = view.ad ? UnitState::Ready : UnitState::Idle;
        Report("load_failed", unitId, nullptr, OutcomeCode(outcome));
        if (callbacks.loadFailed) callbacks.loadFailed(unitId, AdError{OutcomeCode(outcome), "no ad loaded"});
        if (!view.ad)
            Post(settings_.viewRetrySeconds, [this, unitId] {
                // The game may have loaded the unit itself during the wait; only a unit still Idle
                // is tried again.
                Unit* retried = FindUnit(unitId);
                if (retried && retried->state == UnitState::Idle) StartLoad(unitId, *retried);
            });
        return;
    }
    unit.state = UnitState::Ready;
    unit.loadedInfo = MakeInfo(unitId, unit.format);
    view.ad = unit.loadedInfo;
    Report("loaded", unitId, &unit.loadedInfo);
    if (callbacks.loaded) callbacks.loaded(unitId, unit.loadedInfo);
    // Each ad that appears in a shown view is one impression.
    if (!view.showing) return;
    // Delivered directly rather than through PayImpression, since this already runs inside a
    // delayed callback.
    Report("revenue_paid", unitId, &unit.loadedInfo);
    if (callbacks.revenuePaid) callbacks.revenuePaid(unitId, unit.loadedInfo);
    // Starts the clock for a view that was shown before it had an ad, where ShowView returned
    // early. During a refresh the clock is already running, and restarting it would push the next
    // beat back.
    if (!unit.refreshing) StartRefreshing(unitId, unit);
}

void SimulatedAdMediation::PayImpression(const std::string& unitId, AdFormat format, const AdInfo& info) {
    Post(settings_.callbackSeconds, [this, format, unitId, info] {
        Report("revenue_paid", unitId, &info);
        if (auto& paid = CallbacksOf(format).revenuePaid) paid(unitId, info);
    });
}

void SimulatedAdMediation::StartRefreshing(const std::string& unitId, Unit& unit) {
    unit.refreshing = true;
    // Only the newest ticket counts. Show, hide and show again gives tickets 1, 2 and 3; the timer
    // still waiting with 1 then does nothing, so two clocks never reload the same view.
    const std::uint64_t ticket = ++unit.refreshTicket;
    Post(settings_.viewRefreshSeconds, [this, unitId, ticket] { Refresh(unitId, ticket); });
}

void SimulatedAdMediation::Refresh(const std::string& unitId, std::uint64_t ticket) {
    Unit* unit = FindUnit(unitId);
    auto view = views_.find(unitId);
    if (!unit || view == views_.end() || unit->refreshTicket != ticket || !view->second.showing) return;
    // The clock keeps its beat whatever the load takes; a load still running skips a beat.
    StartRefreshing(unitId, *unit);
    if (unit->state != UnitState::Loading) StartLoad(unitId, *unit);
}

// Searches `units_` directly, so asking about a unit never creates it. A placed view holding a
// loaded ad also counts as ready.
bool SimulatedAdMediation::IsReady(const std::string& unitId) const {
    auto it = units_.find(unitId);
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& unitId) {
    Report("show", unitId);
    Unit* unit = FindUnit(unitId);
    const AdInfo emptyInfo{unitId, AdFormatName(format), "", 0};
    // `shown_` allows one full-screen ad at a time across all units. A refusal leaves the unit's
    // state and its queued show scripts untouched.
    if (!unit || unit->state != UnitState::Ready || shown_) {
        Debug::Logf("ads: show of {} refused: no ad is ready or another is up", unitId);
        Post(settings_.callbackSeconds, [this, format, unitId, emptyInfo] {
            Report("display_failed", unitId, &emptyInfo, "AdNotReady");
            if (auto& failed = CallbacksOf(format).displayFailed)
                failed(unitId, AdError{"AdNotReady", "no ad ready to show"}, emptyInfo);
        });
        return;
    }
    // Without a queued script the defaults apply: the loaded revenue is kept, and an earned reward
    // is sent once, before `hidden`.
    AdShowScript script;
    bool scripted = false;
    if (!unit->showScript.empty()) {
        script = unit->showScript.front();
        unit->showScript.pop_front();
        scripted = true;
    }
    const bool fails = scripted ? script.displayFailure : random_.Chance(settings_.displayFailureRate);
    AdInfo info = unit->loadedInfo;
    if (script.revenue) info.revenue = *script.revenue;
    // The ad is used up even if the display fails, so another Load is needed, and one made inside
    // `displayFailed` is accepted.
    unit->state = UnitState::Idle;
    if (fails) {
        Post(settings_.callbackSeconds, [this, format, unitId, info] {
            Report("display_failed", unitId, &info, "DisplayFailed");
            if (auto& failed = CallbacksOf(format).displayFailed)
                failed(unitId, AdError{"DisplayFailed", "the ad could not be displayed"}, info);
        });
        return;
    }
    unit->state = UnitState::Showing;
    // Taken at once, not when `displayed` arrives, so a second Show within the callback delay is
    // refused.
    shown_ = ShownAd{format, info};
    shownScript_ = script;
    Post(settings_.callbackSeconds, [this, format, unitId, info] {
        const AdCallbacks& callbacks = CallbacksOf(format);
        Report("displayed", unitId, &info);
        if (callbacks.displayed) callbacks.displayed(unitId, info);
        Report("revenue_paid", unitId, &info);
        if (callbacks.revenuePaid) callbacks.revenuePaid(unitId, info);
    });
}

void SimulatedAdMediation::Close(bool earned) {
    if (!shown_) return;
    // Copied because the slot is freed now and another Show may overwrite both members before the
    // callbacks below are delivered.
    const ShownAd ad = *shown_;
    const AdShowScript script = shownScript_;
    shown_.reset();
    if (Unit* unit = FindUnit(ad.info.adUnitIdentifier)) unit->state = UnitState::Idle;
    const bool rewards = earned && ad.format == AdFormat::Rewarded;
    const AdReward reward{settings_.rewardLabel, script.rewardAmount.value_or(settings_.rewardAmount)};
    // A script can lose or repeat the reward: 0 or a negative count sends none, 2 sends it twice.
    // A close that was not earned sends none whatever the script says.
    const int rewardCallbacks = rewards ? std::max(0, script.rewardCallbacks) : 0;
    Post(settings_.callbackSeconds, [this, ad, reward, rewardCallbacks, before = script.rewardBeforeHidden] {
        const AdCallbacks& callbacks = CallbacksOf(ad.format);
        const std::string& unitId = ad.info.adUnitIdentifier;
        auto sendRewards = [&] {
            for (int i = 0; i < rewardCallbacks; ++i) {
                Report("received_reward", unitId, &ad.info);
                if (callbacks.receivedReward) callbacks.receivedReward(unitId, reward, ad.info);
            }
        };
        if (before) sendRewards();
        Report("hidden", unitId, &ad.info);
        if (callbacks.hidden) callbacks.hidden(unitId, ad.info);
        if (!before) sendRewards();
    });
}

// Ignored without a report unless the unit is the full-screen ad or a shown view holding an ad.
// The ad's details are copied at the tap, so a refresh before delivery doesn't change them.
void SimulatedAdMediation::Click(const std::string& unitId) {
    AdFormat format;
    AdInfo info;
    if (shown_ && shown_->info.adUnitIdentifier == unitId) {
        format = shown_->format;
        info = shown_->info;
    } else if (auto view = views_.find(unitId);
               view != views_.end() && view->second.showing && view->second.ad) {
        format = view->second.format;
        info = *view->second.ad;
    } else {
        return;
    }
    Post(settings_.callbackSeconds, [this, format, unitId, info] {
        Report("clicked", unitId, &info);
        if (auto& clicked = CallbacksOf(format).clicked) clicked(unitId, info);
    });
}

// Unknown ids are dropped silently; a configured unit can be scripted before its first load. A
// view's refreshes and retries take from the same queue.
void SimulatedAdMediation::ScriptNextLoad(const std::string& unitId, AdLoadOutcome outcome) {
    if (Unit* unit = FindUnit(unitId)) unit->loadScript.push_back(outcome);
}

void SimulatedAdMediation::ScriptNextShow(const std::string& unitId, AdShowScript script) {
    if (Unit* unit = FindUnit(unitId)) unit->showScript.push_back(script);
}

// Creates the entry if needed, so the width may be set before CreateView, which keeps it.
void SimulatedAdMediation::SetBannerWidth(const std::string& unitId, float width) {
    views_[unitId].width = width;
}

void SimulatedAdMediation::CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) {
    if (!IsPlacedView(format)) {
        Debug::LogWarningf("ads: {} is not a banner or medium rectangle format", AdFormatName(format));
        return;
    }
    ViewState& view = views_[unitId];
    view.format = format;
    view.position = position;
    // Before the SDK has started this load is ignored and no retry is posted, so the view stays
    // empty until a later Load.
    Load(format, unitId);
}

void SimulatedAdMediation::SetViewExtraParameter(const std::string& unitId, const std::string& key,
                                                 const std::string& value) {
    views_[unitId].extraParameters[key] = value;
}

void SimulatedAdMediation::ShowView(const std::string& unitId) {
    auto it = views_.find(unitId);
    // A repeated show returns here, so it neither pays a second impression nor restarts the clock.
    if (it == views_.end() || it->second.showing) return;
    it->second.showing = true;
    // With no ad yet there is nothing to pay; FinishViewLoad pays and starts the clock when one
    // arrives.
    if (!it->second.ad) return;
    PayImpression(unitId, it->second.format, *it->second.ad);
    if (Unit* unit = FindUnit(unitId)) StartRefreshing(unitId, *unit);
}

// The view keeps its ad, and showing it again pays a new impression. A load still running
// completes and is stored, but pays nothing while hidden.
void SimulatedAdMediation::HideView(const std::string& unitId) {
    auto it = views_.find(unitId);
    if (it == views_.end()) return;
    it->second.showing = false;
    if (Unit* unit = FindUnit(unitId)) {
        unit->refreshing = false;
        ++unit->refreshTicket;
    }
}

// Null for an id without an entry. Entries are never erased, so the pointer lasts as long as this
// object.
const SimulatedAdMediation::ViewState* SimulatedAdMediation::View(const std::string& unitId) const {
    auto it = views_.find(unitId);
    return it == views_.end() ? nullptr : &it->second;
}

}  // namespace engine
