// The app-open ad over the store: before it shows, the store controller's interstitial clock
// starts again.

#include "ads/ads_fixture.h"
#include "state/game_manager.h"
#include "store/controller/gameplay.h"
#include "support/store_driver.h"

#include <gtest/gtest.h>

namespace {

using namespace adstest;

class AdsStoreTest : public testsupport::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ConfigureAds();
    }
};

TEST_F(AdsStoreTest, AnAppOpenAdRestartsTheInterstitialClock) {
    MyAdsManager* manager = CreateManager();
    QV_Gameplay* gameplay = StartStore();
    ASSERT_NE(gameplay, nullptr);
    // The ad becomes available only as time is stepped. Without one ready, the resume would have
    // nothing to show.
    ASSERT_TRUE(StepUntil([&] { return manager->IsAppOpenAvailable(); }, 10));
    GameManager::Instance().showAppOpen = true;
    // Set away from zero so that the 0 read after the resume has to come from a restart. It is
    // read before the 0.1 s step, after which the ad is looked for.
    gameplay->interstitialDelay = 30;
    PauseAndResume();
    EXPECT_EQ(gameplay->interstitialDelay, 0);
    StepSeconds(0.1);
    ASSERT_TRUE(Sim().Shown().has_value());
    EXPECT_EQ(Sim().Shown()->format, engine::AdFormat::AppOpen);
}

}  // namespace
