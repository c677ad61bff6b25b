// The app-open ad on resume: none within 1 s of game time after an interstitial or rewarded ad
// ended; later, a ready one is announced by the notice panel and the banner steps aside; with
// none ready the resume only starts a load.

#include "ads/ads_fixture.h"
#include "platform/services/ad_screen.h"
#include "state/game_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace adstest;

class AdsAppOpenTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        GameManager::Instance().showAppOpen = true;
    }
    static bool AppOpenShown() { return Sim().Shown() && Sim().Shown()->format == engine::AdFormat::AppOpen; }
};

TEST_F(AdsAppOpenTest, AResumeWithinASecondOfAnInterstitialOrRewardedEndShowsNoAppOpen) {
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        RestartAds();
        GameManager::Instance().showAppOpen = true;
        MyAdsManager* manager = CreateManager();
        ASSERT_TRUE(StartAndLoad(*manager));
        // The report file is the data folder's, so it holds the earlier runs' calls too.
        const int appOpenShows = SdkCalls("show", manager->AppOpenAdUnitId);
        if (rewarded)
            manager->ShowRewardedVideos();
        else
            manager->ShowInterstitialAds();
        StepSeconds(0.1);
        PauseAndResume();
        CloseAd(true);
        StepSeconds(0.8);
        PauseAndResume();
        StepSeconds(0.1);
        EXPECT_FALSE(AppOpenShown());
        EXPECT_EQ(SdkCalls("show", manager->AppOpenAdUnitId), appOpenShows);

        StepSeconds(0.3);
        PauseAndResume();
        EXPECT_TRUE(AppOpenShown()) << "1 s of game time after the end, a resume shows one";
    }
}

TEST_F(AdsAppOpenTest, ALaterResumeShowsThePanelThenTheAdAndTheBannerComesBackOnClose) {
    MyAdsManager* manager = CreateManager();
    engine::GameObject* panel = engine::GameObject::Create("AD_Panel");
    panel->SetActive(false);
    manager->AD_Panel = panel;
    ASSERT_TRUE(StartAndLoad(*manager));
    manager->ShowBanner();
    const std::string banner = manager->BannerAdUnitId;

    // The panel's waits are real time: they run on with the game's time stopped.
    engine::Time::SetTimeScale(0);
    PauseAndResume();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(manager->isBannerShowing);
    EXPECT_FALSE(Sim().View(banner)->showing);
    StepSeconds(1.45);
    EXPECT_FALSE(AppOpenShown());
    StepSeconds(0.1);
    EXPECT_TRUE(AppOpenShown());
    EXPECT_TRUE(panel->ActiveSelf());
    // The ad's screen pauses the game as a phone's does: the notice goes with the first frame
    // after the ad, its 0.5 s being over by then.
    StepSeconds(0.6);
    EXPECT_TRUE(engine::AdScreen::IsOpen());
    EXPECT_TRUE(panel->ActiveSelf());
    engine::Time::SetTimeScale(1);

    CloseAd(false);
    StepSeconds(0.1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(manager->isBannerShowing);
    EXPECT_TRUE(Sim().View(banner)->showing);
    EXPECT_TRUE(StepUntil([&] { return manager->IsAppOpenAvailable(); }, 1 + kLoadSeconds + 0.1));
}

TEST_F(AdsAppOpenTest, AnAppOpenCloseCreatesTheBannerThatWasNeverAskedFor) {
    MyAdsManager* manager = CreateManager();
    ASSERT_TRUE(StartAndLoad(*manager));
    PauseAndResume();
    ASSERT_TRUE(AppOpenShown());
    CloseAd(false);
    StepSeconds(0.1);
    ASSERT_NE(Sim().View(manager->BannerAdUnitId), nullptr);
    EXPECT_TRUE(Sim().View(manager->BannerAdUnitId)->showing);
}

TEST_F(AdsAppOpenTest, AResumeWithNoAdReadyOnlyStartsALoad) {
    MyAdsManager* manager = CreateManager();
    engine::GameObject* panel = engine::GameObject::Create("AD_Panel");
    panel->SetActive(false);
    manager->AD_Panel = panel;
    const std::string unit = manager->AppOpenAdUnitId;
    Sim().ScriptNextLoad(unit, engine::AdLoadOutcome::NoFill);
    ASSERT_TRUE(StepUntil([&] { return manager->appOpenRetryAttempt == 1; }, 6));
    ASSERT_EQ(SdkCalls("load", unit), 1);

    PauseAndResume();
    EXPECT_EQ(SdkCalls("load", unit), 2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(manager->appOpenRetryAttempt, 1);
    StepSeconds(kLoadSeconds + 0.1);
    EXPECT_FALSE(AppOpenShown());
    EXPECT_TRUE(manager->IsAppOpenAvailable());
    EXPECT_EQ(manager->appOpenRetryAttempt, 0);
}

TEST_F(AdsAppOpenTest, NoAppOpenWhenTheSwitchIsOff) {
    GameManager::Instance().showAppOpen = false;
    MyAdsManager* manager = CreateManager();
    ASSERT_TRUE(StartAndLoad(*manager));
    PauseAndResume();
    StepSeconds(2);
    EXPECT_FALSE(AppOpenShown());
    EXPECT_EQ(SdkCalls("show", manager->AppOpenAdUnitId), 0);
}

}  // namespace
