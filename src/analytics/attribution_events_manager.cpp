/*
 * Starts the attribution SDK and turns paid impressions into its report format. Start passes on
 * the key and configuration, the SDK answers through two separate callbacks, and success in each
 * sets one static flag. AdInfoEvent is static and reads both flags, so its callers need no
 * component but depend on one having started the SDK.
 */
#include "analytics/attribution_events_manager.h"

#include "analytics/reporting_settings.h"
#include "platform/services/services.h"

std::atomic<bool> AttributionEventsManager::SDK_Initialized{false};
std::atomic<bool> AttributionEventsManager::Attributes_Initialized{false};

void AttributionEventsManager::Start() {
    InitSDK();
}

void AttributionEventsManager::InitSDK() {
    if (showDebugLogs) engine::Debug::Log("Attribution SDK: initialisation starts");

    engine::AttributionConfig config;
    config.debugMode = false;
    config.sdkLogging = true;
    config.userInGdprArea = true;
    config.adPersonalization = false;
    config.adUserData = false;
    config.report2G = false;
    config.childDirected = false;
    config.kidsApp = false;
    config.trackingAuthorizationWaitSeconds = 0;
    // The SDK keeps the handlers beyond this component's life: each goes through a handle.
    config.attributionCallback = [self = engine::Ref<AttributionEventsManager>(this)](
                                     int code, const engine::AttributionData& data) mutable {
        // An answer that arrives after the component is destroyed is ignored, so it leaves the
        // flag as it was.
        if (AttributionEventsManager* manager = self.Get()) manager->attSuccessCallback(code, data);
    };
    config.initCallback = [self = engine::Ref<AttributionEventsManager>(this)](int code) mutable {
        if (AttributionEventsManager* manager = self.Get()) manager->initSuccessCallback(code);
    };
    const engine::AttributionRemoteOptions options{.enabled = true};

    engine::Attribution& sdk = engine::Services::AttributionSdk();
    // `AppKey` is read here, on the first frame, so it must be set before Start runs.
    sdk.PreInitialize(AppKey);
    sdk.Initialize(AppKey, std::move(config), options);
}

void AttributionEventsManager::initSuccessCallback(int code) {
    // Set ahead of the logging check, so `showDebugLogs` affects only the messages. Any other code
    // leaves the flag alone, and impressions go on being dropped.
    if (code == 0) SDK_Initialized = true;
    if (!showDebugLogs) return;
    if (code == 0)
        engine::Debug::Log("Attribution SDK initialised, code 0");
    else
        engine::Debug::Logf("Attribution SDK failed to initialise, code {}", code);
}

// Only the arrival of the data matters here; its content is not read.
void AttributionEventsManager::attSuccessCallback(int errorCode, const engine::AttributionData& /*data*/) {
    if (errorCode == 0) {
        Attributes_Initialized = true;
        if (showDebugLogs) engine::Debug::Log("Attribution data received");
    } else if (showDebugLogs) {
        engine::Debug::Logf("Attribution data failed, error code {}", errorCode);
    }
}

void AttributionEventsManager::AdInfoEvent(double revenue, const std::string& networkName,
                                           const std::string& adUnitIdentifier, const std::string& adFormat,
                                           int adType) {
    // The callbacks may come in either order, so both flags are tested. An impression that comes
    // too early is dropped, not kept for later.
    if (!SDK_Initialized || !Attributes_Initialized) return;
    engine::AttributionImpression impression;
    impression.adPlatform = networkName;
    impression.mediationPlatform = ReportingSettings::Get().mediationPlatform;
    impression.adId = adUnitIdentifier;
    impression.adType = adType;
    // eCPM is the revenue per thousand impressions, while `revenue` is for one: 0.0025 becomes
    // 2.5. The unscaled amount travels along as `ad_revenue`.
    impression.ecpm = revenue * 1000;
    impression.currencyType = "USD";
    impression.rendered = true;
    impression.customProperties = {{"ad_revenue", revenue}, {"ad_format", adFormat}};
    engine::Services::AttributionSdk().ReportAdImpression(impression);
}

void AttributionEventsManager::ResetForTests() {
    SDK_Initialized = false;
    Attributes_Initialized = false;
}
