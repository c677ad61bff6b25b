#pragma once
// The game's side of the analytics SDK: switches collection on with full consent once the
// remote-configuration start-up has confirmed the SDK's dependencies, and logs the game's events
// and ad impressions while it is on. Nothing is sent before that: early reports are dropped.

#include "platform/core/engine.h"

#include <atomic>
#include <string>

class AnalyticsService : public engine::Behaviour {
public:
    /// Set once analytics is on; never cleared in the process.
    static std::atomic<bool> isAnalyticsInitialized;

    /// Switches the analytics SDK on and grants every consent.
    void InitializeAnalytics();

    /// Sets the user property `parameterName` to `value`, then logs `eventName` with that one
    /// parameter.
    static void Event(const std::string& eventName, const std::string& parameterName,
                      const std::string& value);
    /// The "ad_impression" event of one paid impression.
    static void AdInfoEvent(double revenue, const std::string& networkName,
                            const std::string& adUnitIdentifier, const std::string& adFormat);

    /// Tests only: analytics off again.
    static void ResetForTests();
};
