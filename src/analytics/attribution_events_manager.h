#pragma once
// The game's side of the attribution SDK: starts it on the first frame with the application key
// and a fixed configuration, and hands it each ad impression once it is up and has delivered
// its attribution data. The SDK may call the two handlers from its own threads, so the flags
// are atomic.

#include "platform/core/engine.h"
#include "platform/services/attribution.h"

#include <atomic>
#include <string>

class AttributionEventsManager : public engine::Behaviour {
public:
    std::string AppKey;
    bool showDebugLogs = false;

    static std::atomic<bool> SDK_Initialized;
    static std::atomic<bool> Attributes_Initialized;

    void InitSDK();
    /// Reports one ad impression (nothing until both flags are set).
    static void AdInfoEvent(double revenue, const std::string& networkName,
                            const std::string& adUnitIdentifier, const std::string& adFormat, int adType);

    void initSuccessCallback(int code);
    void attSuccessCallback(int errorCode, const engine::AttributionData& data);

    /// Tests only: both flags cleared.
    static void ResetForTests();

protected:
    void Start() override;
};
