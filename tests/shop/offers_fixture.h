#pragma once
// The store with its computer and an ad manager over the ad simulation without random outcomes,
// its ads loaded before the store starts (so the computer subscribes to its rewards).

#include "ads/ads_fixture.h"
#include "shop/shop_fixture.h"

namespace testsupport {

class OffersTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        adstest::ConfigureAds();
    }
    /// The ad manager, started and loaded, then the store with its computer.
    void StartWithAds(int tab = 5) {
        ads = adstest::CreateManager();
        ASSERT_TRUE(StepUntil([this] { return ads->IsRewardedAvailable(); }, 10));
        StartShop(tab);
    }
    /// Runs until the rewarded ad that is up has been watched and its grant has come.
    void WatchRewardedAd() {
        ASSERT_TRUE(StepUntil([] { return engine::Services::SimulatedAds().Shown().has_value(); }, 2));
        ASSERT_TRUE(StepUntil([] { return !engine::Services::SimulatedAds().Shown().has_value(); }, 20));
        StepSeconds(1);  // the reward's 0.4 s and its grant
    }

    MyAdsManager* ads = nullptr;
};

}  // namespace testsupport
