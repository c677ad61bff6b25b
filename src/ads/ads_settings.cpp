/*
 * Copies the loaded settings one by one into the manager's public fields, so a setting added to
 * the struct reaches the manager only through a line of its own here.
 */
#include "ads/ads_settings.h"

#include "ads/my_ads_manager.h"

void ApplyAdsSettings(const AdsSettings& settings, MyAdsManager& manager) {
    manager.adsType = settings.adsType;
    manager.bannerAdSequence = settings.bannerAdSequence;
    manager.interstitialAdSequence = settings.interstitialAdSequence;
    manager.rewardedAdSequence = settings.rewardedAdSequence;
    manager.mediatedBannerPosition = settings.mediatedBannerPosition;
    // Under `TestAds` the manager's Start overwrites all six ids with placeholders, so these
    // values last only under `LiveAds`.
    manager.BannerAdUnitId = settings.BannerAdUnitId;
    manager.InterstitialAdUnitId = settings.InterstitialAdUnitId;
    manager.RewardedAdUnitId = settings.RewardedAdUnitId;
    manager.AppOpenAdUnitId = settings.AppOpenAdUnitId;
    manager.RewardedInterstitialAdUnitId = settings.RewardedInterstitialAdUnitId;
    manager.MRecAdUnitId = settings.MRecAdUnitId;
}
