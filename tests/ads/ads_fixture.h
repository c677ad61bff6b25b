#pragma once
// The ad manager over the ad simulation with no random outcomes: no-fill, network and display
// failures are off, every load takes kLoadSeconds, and each full-screen ad stays up until
// CloseAd closes it.

#include "ads/ads_settings.h"
#include "ads/my_ads_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/storage/config_file.h"
#include "support/game_fixture.h"
#include "support/report_lines.h"

#include <string>
#include <vector>

namespace adstest {

inline constexpr double kLoadSeconds = 0.5;

/// The simulation of this context without random outcomes.
inline void ConfigureAds() {
    engine::ServiceSettings settings = engine::Services::Settings();
    settings.ads.noFillRate = 0;
    settings.ads.networkErrorRate = 0;
    settings.ads.displayFailureRate = 0;
    settings.ads.loadSecondsMin = kLoadSeconds;
    settings.ads.loadSecondsMax = kLoadSeconds;
    for (engine::RevenueRange& range : settings.ads.revenue) range = {0.01, 0.01};
    engine::Services::Configure(settings);
}

/// A manager on its own object with the values of "ads.json" (live ids, every format from the
/// mediation SDK) and its handlers' lines on.
inline MyAdsManager* CreateManager(const std::string& objectName = "Ads") {
    AdsSettings settings;
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::ConfigFile::Read("ads.json", settings, errors)) << errors.front();
    MyAdsManager* manager = engine::GameObject::Create(objectName)->AddComponent<MyAdsManager>();
    ApplyAdsSettings(settings, *manager);
    manager->isDebugLog = true;
    return manager;
}

inline engine::SimulatedAdMediation& Sim() {
    return engine::Services::SimulatedAds();
}

/// Closes the full-screen ad that is up; `earned` when a rewarded ad was watched to the end.
inline void CloseAd(bool earned) {
    Sim().Close(earned);
}

inline bool SoundOn() {
    return !engine::AudioListener::IsPaused() && engine::AudioListener::Volume() == 1.0f;
}
inline bool SoundOff() {
    return engine::AudioListener::IsPaused() && engine::AudioListener::Volume() == 0.0f;
}

/// The application sent to the background and brought back.
inline void PauseAndResume() {
    engine::FrameLoop::SetApplicationPaused(true);
    engine::FrameLoop::SetApplicationPaused(false);
}

/// How many times the SDK was asked `call` ("load", "show") for `unit`.
inline int SdkCalls(std::string_view call, const std::string& unit) {
    int count = 0;
    for (const auto& line : testsupport::ReportLinesNamed("ads.jsonl", call))
        count += line["parameters"]["ad_unit"] == unit;
    return count;
}

class AdsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ConfigureAds();
    }

    /// A new run (fresh engine and services) with the same simulation settings.
    void RestartAds() {
        RestartGame();
        ConfigureAds();
    }

    /// Runs until the SDK is up and the interstitial, rewarded and app-open ads are ready.
    bool StartAndLoad(const MyAdsManager& manager) {
        return StepUntil(
            [&] {
                return manager.IsInterstitialAvailable() && manager.IsRewardedAvailable() &&
                       manager.IsAppOpenAvailable();
            },
            10);
    }
};

}  // namespace adstest
