/*
 * Puts the game's analytics calls behind one process-wide flag. InitializeAnalytics sets the flag
 * and configures the SDK; the static log methods test it first and need no component of their own.
 * They keep no queue, so an event raised too early is not sent later.
 */
#include "analytics/analytics_service.h"

#include "analytics/reporting_settings.h"
#include "platform/services/services.h"

// Atomic because the static log methods may read it on one thread while another sets it.
std::atomic<bool> AnalyticsService::isAnalyticsInitialized{false};

void AnalyticsService::InitializeAnalytics() {
    isAnalyticsInitialized = true;
    engine::Analytics& analytics = engine::Services::AnalyticsSdk();
    analytics.SetAnalyticsCollectionEnabled(true);
    using engine::ConsentStatus;
    using engine::ConsentType;
    analytics.SetConsent({{ConsentType::AdStorage, ConsentStatus::Granted},
                          {ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                          {ConsentType::AdUserData, ConsentStatus::Granted},
                          {ConsentType::AdPersonalization, ConsentStatus::Granted}});
}

void AnalyticsService::Event(const std::string& eventName, const std::string& parameterName,
                             const std::string& value) {
    if (!isAnalyticsInitialized) return;
    engine::Analytics& analytics = engine::Services::AnalyticsSdk();
    analytics.SetUserProperty(parameterName, value);
    analytics.LogEvent(eventName, {{parameterName, value}});
}

void AnalyticsService::AdInfoEvent(double revenue, const std::string& networkName,
                                   const std::string& adUnitIdentifier, const std::string& adFormat) {
    if (!isAnalyticsInitialized) return;
    // `value` is the revenue of this single impression, unscaled: 0.002 is logged as 0.002,
    // whereas the attribution report multiplies it by 1000.
    engine::Services::AnalyticsSdk().LogEvent("ad_impression",
                                              {{"ad_platform", ReportingSettings::Get().adPlatform},
                                               {"ad_source", networkName},
                                               {"ad_unit_name", adUnitIdentifier},
                                               {"ad_format", adFormat},
                                               {"value", revenue},
                                               {"currency", std::string("USD")}});
}

void AnalyticsService::ResetForTests() {
    // Clears the flag only; the collection and consent settings already given to the SDK stay as
    // they are.
    isAnalyticsInitialized = false;
}
