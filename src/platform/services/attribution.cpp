/*
 * Simulates the attribution SDK: Initialize posts two delayed answers through ServiceCallbacks,
 * and ReportAdImpression turns an impression into a call for the sink. PreInitialize comes first,
 * since Initialize compares its key with the stored one. The answers carry codes from the settings
 * and are dropped if this object is gone when they fall due.
 */
#include "platform/services/attribution.h"

#include "platform/app/log.h"
#include "platform/services/service_callbacks.h"

namespace engine {

void SimulatedAttribution::PreInitialize(const std::string& appKey) {
    appKey_ = appKey;
}

void SimulatedAttribution::Initialize(const std::string& appKey, AttributionConfig config,
                                      const AttributionRemoteOptions& /*options*/) {
    // A missing or different key only warns: the start goes on and both answers are still posted.
    if (appKey.empty() || appKey != appKey_)
        Debug::LogWarning("attribution: started without the application key it was pre-initialised with");
    appKey_ = appKey;
    const int initCode = settings_.initCode;
    const int attributionCode = settings_.attributionCode;
    // The lambda holds copies of the callback and the code, so it later reads nothing from this
    // object or the caller's config.
    ServiceCallbacks::Post(alive_, settings_.initSeconds, [callback = config.initCallback, initCode] {
        if (callback) callback(initCode);
    });
    ServiceCallbacks::Post(alive_, settings_.attributionSeconds,
                           [callback = config.attributionCallback, attributionCode] {
                               AttributionData data;
                               // Only code 0 brings data; any other code hands over an empty map.
                               if (attributionCode == 0) data = {{"network", "Organic"}};
                               if (callback) callback(attributionCode, data);
                           });
}

void SimulatedAttribution::ReportAdImpression(const AttributionImpression& impression) {
    ServiceParameters parameters{{"ad_platform", impression.adPlatform},
                                 {"mediation_platform", impression.mediationPlatform},
                                 {"ad_id", impression.adId},
                                 {"ad_type", std::int64_t{impression.adType}},
                                 {"ecpm", impression.ecpm},
                                 {"currency_type", impression.currencyType},
                                 {"rendered", impression.rendered},
                                 {"app_id", impression.appId},
                                 {"check_id", impression.checkId}};
    // The custom properties follow under their own names, in the order given.
    parameters.insert(parameters.end(), impression.customProperties.begin(),
                      impression.customProperties.end());
    // Calling an empty sink would throw, hence the test.
    if (sink_) sink_({"ad_impression", "ad_impression", std::move(parameters)});
}

}  // namespace engine
