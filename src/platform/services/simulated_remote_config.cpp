/*
 * Answers dependency checks, fetches and activations from the settings, handing results to
 * callbacks posted through ServiceCallbacks. Values move in two steps: a successful fetch copies
 * the settings' values into fetched_, and Activate copies fetched_ into active_, which is what
 * Value reads. A caller therefore fetches, waits for the callback, activates and then reads.
 */
#include "platform/services/simulated_remote_config.h"

#include "platform/services/service_callbacks.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached for a number that matches no enumerator, so such a status still gets a printable
    // name.
    return "UnavailableOther";
}

SimulatedRemoteConfig::SimulatedRemoteConfig(SimulatedRemoteConfigSettings settings)
    : settings_(std::move(settings)) {}

void SimulatedRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Copied at the call, so a settings change during the delay affects the next check, not this
    // one.
    const DependencyStatus status = settings_.dependencies;
    ServiceCallbacks::Post(alive_, settings_.dependencySeconds, [done = std::move(done), status] {
        if (done) done(status);
    });
}

void SimulatedRemoteConfig::Fetch(double /*cacheExpirationSeconds*/, std::function<void(bool)> done) {
    ++fetchCount_;
    // Starting over with Pending also drops the previous fetch's failure details, so Info does not
    // show them while this one runs.
    info_ = ConfigInfo{LastFetchStatus::Pending, FetchFailureReason::None, {}};
    // The outcome is fixed at the call, while the values and the throttle length are read when the
    // callback runs. Values changed during the delay are still delivered by this fetch; a changed
    // outcome waits for the next one.
    const FetchOutcome outcome = settings_.fetchOutcome;
    ServiceCallbacks::Post(alive_, settings_.fetchSeconds, [this, outcome, done = std::move(done)] {
        switch (outcome) {
            case FetchOutcome::Success:
                info_.lastFetchStatus = LastFetchStatus::Success;
                fetched_ = settings_.values;
                hasFetched_ = true;
                break;
            case FetchOutcome::Throttled:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                // Counted from the callback, not the call: with the default settings the throttle
                // ends about 3600.8 seconds after Fetch was called.
                info_.throttledEndTime = DateTime::Now().AddSeconds(settings_.throttleSeconds);
                break;
            case FetchOutcome::Error:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
                break;
            case FetchOutcome::Invalid:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Invalid;
                break;
            case FetchOutcome::Pending:
            case FetchOutcome::Unfinished:
                break;
        }
        // True means the task ended, not that values arrived: Throttled, Error and Invalid pass
        // true as well, so a caller has to read Info for the result.
        if (done) done(outcome != FetchOutcome::Unfinished);
    });
}

void SimulatedRemoteConfig::Activate(std::function<void(bool)> done) {
    // Must be compared before the copy below makes the maps equal. A second Activate with no fetch
    // between reports false. A failed fetch leaves fetched_ untouched, so values from an earlier
    // success can still be activated.
    const bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    ServiceCallbacks::Post(alive_, 0, [done = std::move(done), changed] {
        if (done) done(changed);
    });
}

RemoteValue SimulatedRemoteConfig::Value(const std::string& key) const {
    // A key that is not active, which before the first activation means any key, gives a default
    // RemoteValue.
    auto it = active_.find(key);
    return it == active_.end() ? RemoteValue{} : it->second;
}

}  // namespace engine
