#pragma once
// The ad manager's scene values as "ads.json" holds them: test or live ids, the source of the
// banner, interstitial and rewarded formats, the banner position and the six unit ids. The
// start-up scene reads the file (engine::ConfigFile::Read) and applies it to its manager.

#include "ads/ads_types.h"
#include "platform/services/ad_mediation.h"
#include "platform/storage/record_fields.h"

#include <string>

class MyAdsManager;

struct AdsSettings {
    AdsType adsType = AdsType::TestAds;
    AdSequence bannerAdSequence = AdSequence::NetworkA_Mediation_NetworkB;
    AdSequence interstitialAdSequence = AdSequence::NetworkA_Mediation_NetworkB;
    AdSequence rewardedAdSequence = AdSequence::NetworkA_Mediation_NetworkB;
    /// The SDK's banner position, 0 to 8.
    engine::AdViewPosition mediatedBannerPosition = engine::AdViewPosition::TopCenter;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string MRecAdUnitId;

    static constexpr auto Fields() {
        return engine::FieldList(
            engine::Field("adsType", &AdsSettings::adsType),
            engine::Field("bannerAdSequence", &AdsSettings::bannerAdSequence),
            engine::Field("interstitialAdSequence", &AdsSettings::interstitialAdSequence),
            engine::Field("rewardedAdSequence", &AdsSettings::rewardedAdSequence),
            engine::Field("mediatedBannerPosition", &AdsSettings::mediatedBannerPosition),
            engine::Field("BannerAdUnitId", &AdsSettings::BannerAdUnitId),
            engine::Field("InterstitialAdUnitId", &AdsSettings::InterstitialAdUnitId),
            engine::Field("RewardedAdUnitId", &AdsSettings::RewardedAdUnitId),
            engine::Field("AppOpenAdUnitId", &AdsSettings::AppOpenAdUnitId),
            engine::Field("RewardedInterstitialAdUnitId", &AdsSettings::RewardedInterstitialAdUnitId),
            engine::Field("MRecAdUnitId", &AdsSettings::MRecAdUnitId));
    }
};

/// Writes every setting into the manager's scene fields (before its first frame).
void ApplyAdsSettings(const AdsSettings& settings, MyAdsManager& manager);
