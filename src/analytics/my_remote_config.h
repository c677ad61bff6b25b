#pragma once
// Starts the remote services a little after start-up: once the service family's dependencies are
// confirmed it switches analytics on, sets up push messages and fetches the remote values once,
// then writes them into the run's settings (the app-open switch and the interstitial delay).
// Every answer comes back on the main thread through a handle, so one that arrives after the
// component is gone does nothing.

#include "platform/core/engine.h"
#include "platform/services/remote_config.h"

class AnalyticsService;
class PushNotifications;

class MyRemoteConfig : public engine::Behaviour {
public:
    engine::Ref<AnalyticsService> analyticsService;
    engine::Ref<PushNotifications> pushNotifications;

    /// Fetches the values with no cache; FetchComplete continues.
    void FetchDataAsync();
    void FetchComplete(bool completed);
    void ApplyRemoteValues();

protected:
    void Start() override;

private:
    static engine::Routine InitializeWithDelay(engine::Ref<MyRemoteConfig> self);
    void DependenciesChecked(engine::DependencyStatus status);
};
