#pragma once
// The remote-configuration SDK simulated: a dependency check and a fetch that answer after a
// real-time delay with the outcome set in its settings (tests change it), serving the values
// it was given once they are activated.

#include "platform/services/remote_config.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Pending: the task completes while the service still reports the last fetch pending;
/// Unfinished: the task hands back without completing.
enum class FetchOutcome { Success, Throttled, Error, Invalid, Pending, Unfinished };

struct SimulatedRemoteConfigSettings {
    DependencyStatus dependencies = DependencyStatus::Available;
    double dependencySeconds = 0.1;
    double fetchSeconds = 0.8;
    FetchOutcome fetchOutcome = FetchOutcome::Success;
    /// How long a throttle lasts after the fetch it refused.
    double throttleSeconds = 3600;
    /// The values the service serves.
    std::map<std::string, RemoteValue, std::less<>> values;
};

class SimulatedRemoteConfig final : public RemoteConfig {
public:
    explicit SimulatedRemoteConfig(SimulatedRemoteConfigSettings settings);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(bool completed)> done) override;
    ConfigInfo Info() const override { return info_; }
    void Activate(std::function<void(bool changed)> done) override;
    RemoteValue Value(const std::string& key) const override;

    SimulatedRemoteConfigSettings& Settings() { return settings_; }
    int FetchCount() const { return fetchCount_; }

private:
    SimulatedRemoteConfigSettings settings_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    ConfigInfo info_;
    std::map<std::string, RemoteValue, std::less<>> fetched_;
    std::map<std::string, RemoteValue, std::less<>> active_;
    bool hasFetched_ = false;
    int fetchCount_ = 0;
};

}  // namespace engine
