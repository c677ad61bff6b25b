#pragma once
// The one entry of the game's reports: game events and the revenue of each ad impression, fanned
// out to the analytics, social and attribution services. It keeps no state; a report that comes
// before its service is ready is dropped.

#include <string>

class LogEvents {
public:
    /// The single instance, made on first use.
    static LogEvents& Instance();

    /// A game event with one text parameter (the store level reached).
    void Event(const std::string& eventName, const std::string& parameterName, const std::string& value);
    /// One paid impression, to analytics and the social service.
    void AdInfoEvent(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                     const std::string& adFormat);
    /// One paid impression, to the attribution service, with the ad-type code (1 rewarded,
    /// 3 interstitial, 4 app-open, 5 banner).
    void AdInfoEvent(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                     const std::string& adFormat, int adType);

    /// Tests only: the state of every service behind it back to a new process.
    static void ResetForTests();
};
