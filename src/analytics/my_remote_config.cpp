/*
 * Runs one chain of asynchronous steps: a wait, a dependency check, a fetch, an activation and
 * then the writing of two values into GameManager. Each step starts the next only on its own
 * success, so a break anywhere in the chain leaves those two settings as they were.
 */
#include "analytics/my_remote_config.h"

#include "analytics/analytics_service.h"
#include "analytics/push_notifications.h"
#include "platform/services/services.h"
#include "state/game_manager.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <variant>

namespace {

// The throttle's end as a plain local date and time.
std::string DateTimeText(const engine::DateTime& time) {
    // A four-digit year gives 19 characters and the terminator; snprintf cuts anything longer at
    // the buffer's size.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

// A served value as text, for the line that refuses it.
std::string ValueText(const engine::RemoteValue& value) {
    // std::visit picks the overload by the kind held, and the code does not compile if a kind of
    // RemoteValue has none.
    struct Visitor {
        std::string operator()(std::monostate) const { return "(missing)"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(double number) const {
            char text[32];
            // 17 significant digits tell any two doubles apart, so the log shows exactly the
            // number refused: 0.1 reads as 0.10000000000000001.
            std::snprintf(text, sizeof text, "%.17g", number);
            return text;
        }
        // The quotes tell the text "5" from the number 5 in the log.
        std::string operator()(const std::string& text) const { return "\"" + text + "\""; }
    };
    return std::visit(Visitor{}, value);
}

// Logs and changes nothing: the default stays because the caller skips its assignment.
void RefuseValue(const char* key, const engine::RemoteValue& value) {
    engine::Debug::LogWarningf("Remote value {} = {} is not usable; the default stays", key,
                               ValueText(value));
}

}  // namespace

void MyRemoteConfig::Start() {
    StartRoutine(InitializeWithDelay(engine::Ref<MyRemoteConfig>(this)));
}

// Static with the handle as a parameter, so the coroutine's frame carries a Ref across the wait
// and not a bare this.
engine::Routine MyRemoteConfig::InitializeWithDelay(engine::Ref<MyRemoteConfig> self) {
    co_await engine::WaitForSecondsRealtime{2};
    engine::Services::Remote().CheckAndFixDependencies([self](engine::DependencyStatus status) mutable {
        if (MyRemoteConfig* config = self.Get()) config->DependenciesChecked(status);
    });
}

void MyRemoteConfig::DependenciesChecked(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        engine::Debug::LogErrorf("Could not resolve all remote configuration dependencies: {}",
                                 engine::DependencyStatusName(status));
        return;
    }
    // Either component may be unset or gone; the other one and the fetch go ahead without it.
    if (AnalyticsService* analytics = analyticsService.Get()) analytics->InitializeAnalytics();
    if (PushNotifications* push = pushNotifications.Get()) push->InitializeMessaging();
    FetchDataAsync();
}

void MyRemoteConfig::FetchDataAsync() {
    engine::Services::Remote().Fetch(0, [self = engine::Ref<MyRemoteConfig>(this)](bool completed) mutable {
        if (MyRemoteConfig* config = self.Get()) config->FetchComplete(completed);
    });
}

void MyRemoteConfig::FetchComplete(bool completed) {
    // A fetch that did not complete ends the chain here, before any status is read.
    if (!completed) return;
    engine::RemoteConfig& remote = engine::Services::Remote();
    const engine::ConfigInfo info = remote.Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            // The values are read only from this callback, after activation, and whether or not it
            // reports a change.
            remote.Activate([self = engine::Ref<MyRemoteConfig>(this)](bool /*changed*/) mutable {
                if (MyRemoteConfig* config = self.Get()) config->ApplyRemoteValues();
            });
            break;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                engine::Debug::Log("Fetch throttled until " + DateTimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
                engine::Debug::Log("Fetch failed for unknown reason");
            break;
        case engine::LastFetchStatus::Pending:
            engine::Debug::Log("Latest Fetch call still pending.");
            break;
    }
}

// The two values are judged apart: a refused one does not hold back the other.
void MyRemoteConfig::ApplyRemoteValues() {
    const engine::RemoteConfig& remote = engine::Services::Remote();
    GameManager& manager = GameManager::Instance();

    // Only a value of the right kind is taken: a missing key or a text must not read as 0 (an
    // interstitial at every chance), and a number must fit the delay's whole seconds.
    const engine::RemoteValue showAppOpen = remote.Value("show_app_open");
    if (const bool* flag = std::get_if<bool>(&showAppOpen))
        manager.showAppOpen = *flag;
    else
        RefuseValue("show_app_open", showAppOpen);

    const engine::RemoteValue delay = remote.Value("interstitial_delay");
    const double* seconds = std::get_if<double>(&delay);
    // The range is tested before the cast, because converting a double outside int's range is
    // undefined; isfinite turns away NaN and the infinities. 45.9 becomes 45, and -1 is refused.
    if (seconds && std::isfinite(*seconds) && *seconds >= 0 &&
        *seconds <= static_cast<double>(std::numeric_limits<int>::max()))
        manager.interstitialDelay = static_cast<int>(std::trunc(*seconds));
    else
        RefuseValue("interstitial_delay", delay);
}
