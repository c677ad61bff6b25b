#pragma once
// The game's view of the remote-configuration SDK: the dependency check, a fetch, the last
// fetch's information, activation of the fetched values and the values by key as the service
// holds them. Answers arrive on the main thread at the input step of a later frame.

#include "platform/app/date_time.h"

#include <functional>
#include <string>
#include <variant>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    /// When a throttle ends (meaningful with reason Throttled).
    DateTime throttledEndTime;
};

/// A value exactly as the service holds it: missing, a boolean, a number or a text.
using RemoteValue = std::variant<std::monostate, bool, double, std::string>;

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Fetches with the given cache expiration; `done` gets whether the task completed.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(bool completed)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    /// Makes the fetched values the active ones; `done` gets whether anything changed.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    /// The active value of `key`, of whatever type the service holds.
    virtual RemoteValue Value(const std::string& key) const = 0;
};

}  // namespace engine
