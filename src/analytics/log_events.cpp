/*
 * Passes each report straight on to the service that takes it, through one shared instance without
 * fields. The two AdInfoEvent overloads differ in destination, not just in the extra argument:
 * without adType an impression goes to analytics and the social service, with it to attribution,
 * so a caller who wants all three must call both.
 */
#include "analytics/log_events.h"

#include "analytics/analytics_service.h"
#include "analytics/attribution_events_manager.h"
#include "platform/services/services.h"

LogEvents& LogEvents::Instance() {
    static LogEvents instance;
    return instance;
}

void LogEvents::Event(const std::string& eventName, const std::string& parameterName,
                      const std::string& value) {
    AnalyticsService::Event(eventName, parameterName, value);
}

void LogEvents::AdInfoEvent(double revenue, const std::string& networkName,
                            const std::string& adUnitIdentifier, const std::string& adFormat) {
    AnalyticsService::AdInfoEvent(revenue, networkName, adUnitIdentifier, adFormat);
    engine::Social& social = engine::Services::SocialSdk();
    // Only the social purchase hangs on this check; the analytics report above has gone out
    // already.
    if (social.IsInitialized())
        social.LogPurchase(
            static_cast<float>(revenue), "USD",
            {{"NetworkName", networkName}, {"AdUnitIdentifier", adUnitIdentifier}, {"AdFormat", adFormat}});
}

void LogEvents::AdInfoEvent(double revenue, const std::string& networkName,
                            const std::string& adUnitIdentifier, const std::string& adFormat, int adType) {
    AttributionEventsManager::AdInfoEvent(revenue, networkName, adUnitIdentifier, adFormat, adType);
}

void LogEvents::ResetForTests() {
    AnalyticsService::ResetForTests();
    AttributionEventsManager::ResetForTests();
}
