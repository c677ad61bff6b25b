#pragma once
// The outside services of one engine context: ad mediation, analytics, social, attribution,
// remote configuration, push messages and the runtime permissions. Each is the simulation of
// the real SDK, built on first use from the settings files ("simulated_services.json" for how
// they behave, "ads.json" for the units the ad simulation serves, "remote_values.json" for the
// served values) and seeded from the run's seed, never from the game's random numbers. What
// each one accepts is written to the report files of the data folder.

#include "platform/app/runtime_permissions.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/push_messaging.h"
#include "platform/services/simulated_ad_mediation.h"
#include "platform/services/simulated_remote_config.h"
#include "platform/services/social.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The phone platform the build emulates.
enum class EmulatedPlatform { Android, Ios };

/// How every simulation behaves; read from the settings files, changed by tests.
struct ServiceSettings {
    std::string adSdkKey;
    SimulatedAdsSettings ads;
    SimulatedSocialSettings social;
    SimulatedAttributionSettings attribution;
    SimulatedRemoteConfigSettings remoteConfig;
    SimulatedPushSettings push;
    SimulatedPermissionSettings permissions;
    EmulatedPlatform platform = EmulatedPlatform::Android;
};

class Services {
public:
    /// The settings as the files give them; each fault is one error line, and the defaults of
    /// the structures stand for what could not be read.
    static ServiceSettings LoadSettings(std::vector<std::string>& errors);

    /// Seeds the simulations built after this call (the run's --seed). Default 1.
    static void SetSeed(std::uint32_t seed);
    /// Replaces the settings and throws away every service built so far (tests, before use).
    static void Configure(const ServiceSettings& settings);
    /// The settings the services of this context are built from.
    static const ServiceSettings& Settings();

    static AdMediation& Ads();
    static Analytics& AnalyticsSdk();
    static Social& SocialSdk();
    static Attribution& AttributionSdk();
    static RemoteConfig& Remote();
    static PushMessaging& Push();
    static RuntimePermissions& Permissions();
    static EmulatedPlatform Platform();

    /// The ad simulation, for the ad screen, the desktop's placed views and tests.
    static SimulatedAdMediation& SimulatedAds();
    /// The ad simulation if this context has built it, else null (for watchers that must not
    /// build it: the ad screen, the placed views' drawing and taps).
    static SimulatedAdMediation* FindSimulatedAds();
    static SimulatedRemoteConfig& SimulatedRemote();
    static SimulatedRuntimePermissions& SimulatedPermissions();
    static SimulatedPushMessaging& SimulatedPush();
};

}  // namespace engine
