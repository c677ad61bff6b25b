#pragma once
// The game's view of the attribution SDK (pre-initialise, initialise with an application key,
// a configuration and two result callbacks, ad-impression records) and its simulation, which
// answers each callback with the code its settings give after a real-time delay.

#include "platform/services/service_call.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

using AttributionData = std::map<std::string, std::string, std::less<>>;

struct AttributionConfig {
    bool debugMode = false;
    bool sdkLogging = true;
    bool userInGdprArea = true;
    bool adPersonalization = false;
    bool adUserData = false;
    bool report2G = false;
    bool childDirected = false;
    bool kidsApp = false;
    int trackingAuthorizationWaitSeconds = 0;
    /// The initialisation result (0 is success).
    std::function<void(int code)> initCallback;
    /// The attribution result (0 is success) and its data.
    std::function<void(int errorCode, const AttributionData&)> attributionCallback;
};

struct AttributionRemoteOptions {
    bool enabled = true;
};

/// One ad impression as the attribution SDK records it.
struct AttributionImpression {
    std::string adPlatform;
    std::string mediationPlatform;
    std::string adId;
    int adType = 0;
    double ecpm = 0;
    std::string currencyType;
    bool rendered = false;
    std::string appId;
    std::string checkId;
    ServiceParameters customProperties;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void PreInitialize(const std::string& appKey) = 0;
    virtual void Initialize(const std::string& appKey, AttributionConfig config,
                            const AttributionRemoteOptions& options) = 0;
    virtual void ReportAdImpression(const AttributionImpression& impression) = 0;
};

struct SimulatedAttributionSettings {
    int initCode = 0;
    double initSeconds = 0.5;
    int attributionCode = 0;
    double attributionSeconds = 1.5;
};

class SimulatedAttribution final : public Attribution {
public:
    explicit SimulatedAttribution(SimulatedAttributionSettings settings, ServiceCallSink sink = {})
        : settings_(settings), sink_(std::move(sink)) {}

    void PreInitialize(const std::string& appKey) override;
    void Initialize(const std::string& appKey, AttributionConfig config,
                    const AttributionRemoteOptions& options) override;
    void ReportAdImpression(const AttributionImpression& impression) override;

private:
    SimulatedAttributionSettings settings_;
    ServiceCallSink sink_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::string appKey_;
};

}  // namespace engine
