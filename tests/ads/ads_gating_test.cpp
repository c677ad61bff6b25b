// When the ad manager's requests reach the SDK: full-screen shows need the mediation source and
// a ready ad; the banner needs the mediation source and a started SDK, is created once and then
// only shown and hidden.

#include "ads/ads_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace adstest;

class AdsGatingTest : public AdsTest {};

TEST_F(AdsGatingTest, AShowWithTheSourceLeftAtTheDefaultOrNoAdReadyDoesNothing) {
    // `arrange` changes the manager only after its ads are ready. The source cases therefore fail
    // on the source alone, and the "not loaded" cases on a unit id for which nothing was ever
    // loaded.
    struct Case {
        const char* name;
        std::function<void(MyAdsManager&)> arrange;
        std::function<void(MyAdsManager&)> show;
    };
    const auto defaultSource = AdSequence::NetworkA_Mediation_NetworkB;
    const Case cases[] = {
        {"interstitial from the default source",
         [&](MyAdsManager& m) { m.interstitialAdSequence = defaultSource; },
         [](MyAdsManager& m) { m.ShowInterstitialAds(); }},
        {"rewarded from the default source", [&](MyAdsManager& m) { m.rewardedAdSequence = defaultSource; },
         [](MyAdsManager& m) { m.ShowRewardedVideos(); }},
        {"rewarded with an action from the default source",
         [&](MyAdsManager& m) { m.rewardedAdSequence = defaultSource; },
         [](MyAdsManager& m) { m.ShowRewardedVideos([] {}); }},
        {"interstitial not loaded", [](MyAdsManager& m) { m.InterstitialAdUnitId = "sim-unloaded"; },
         [](MyAdsManager& m) { m.ShowInterstitialAds(); }},
        {"rewarded not loaded", [](MyAdsManager& m) { m.RewardedAdUnitId = "sim-unloaded"; },
         [](MyAdsManager& m) { m.ShowRewardedVideos([] {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartAds();
        MyAdsManager* manager = CreateManager();
        ASSERT_TRUE(StartAndLoad(*manager));
        c.arrange(*manager);
        c.show(*manager);
        StepSeconds(0.2);
        EXPECT_FALSE(Sim().Shown().has_value());
        // The report file also keeps the calls of earlier runs, so 0 here means that no case so
        // far has reached the SDK with a show.
        EXPECT_EQ(testsupport::ReportLinesNamed("ads.jsonl", "show").size(), 0u);
        EXPECT_FALSE(manager->pausedByAd);
        // An action given with a refused request must be dropped, or a later show would pay it
        // out.
        EXPECT_FALSE(manager->rewardedAction);
        EXPECT_TRUE(SoundOn());
    }
}

// Follows one banner through a request that comes too early, its creation, hiding and showing
// again, and a change of source. A refused request must leave isBannerFirstTime set, because that
// flag marks the banner as still to be created.
TEST_F(AdsGatingTest, ABannerAskedBeforeTheSdkStartsIsForgottenThenCreatedOnceAndOnlyShown) {
    MyAdsManager* manager = CreateManager();
    const std::string unit = manager->BannerAdUnitId;
    // One frame is far short of the 1 s wait before the SDK start, so this request surely comes
    // too early.
    StepFrames(1);
    manager->ShowBanner();
    EXPECT_TRUE(manager->isBannerFirstTime);
    EXPECT_FALSE(manager->isBannerShowing);
    ASSERT_TRUE(StartAndLoad(*manager));
    EXPECT_EQ(Sim().View(unit), nullptr) << "the early request is not remembered";

    manager->ShowBanner();
    const engine::SimulatedAdMediation::ViewState* view = Sim().View(unit);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->width, 325);
    EXPECT_EQ(view->position, engine::AdViewPosition::BottomCenter);
    EXPECT_EQ(view->extraParameters.at("adaptive_banner"), "false");
    EXPECT_TRUE(view->showing);
    EXPECT_TRUE(manager->isBannerShowing);
    // 0.7 s covers the 0.5 s load. The log lines looked for next depend on isDebugLog, which
    // CreateManager turns on.
    StepSeconds(kLoadSeconds + 0.2);
    EXPECT_TRUE(LogContains("Banner ad loaded"));
    EXPECT_TRUE(LogContains("Banner ad revenue paid"));

    // Asking for a banner that is already up must not create or load another; the load count below
    // would show it.
    manager->ShowBanner();
    manager->HideBanner();
    EXPECT_FALSE(Sim().View(unit)->showing);
    EXPECT_FALSE(manager->isBannerShowing);
    manager->ShowBanner();
    EXPECT_TRUE(Sim().View(unit)->showing);
    StepSeconds(1);
    EXPECT_EQ(SdkCalls("load", unit), 1) << "created once, then only shown";

    // With the source taken away, HideBanner is ignored as well: the view stays up and the flag
    // keeps agreeing with it.
    manager->bannerAdSequence = AdSequence::None;
    manager->HideBanner();
    EXPECT_TRUE(Sim().View(unit)->showing);
    EXPECT_TRUE(manager->isBannerShowing);
}

// The source is changed before the SDK starts and the SDK is up when the banner is asked for, so
// only the source can be the reason that no view exists.
TEST_F(AdsGatingTest, ABannerFromAnotherSourceIsNeverCreated) {
    MyAdsManager* manager = CreateManager();
    manager->bannerAdSequence = AdSequence::Mediation_NetworkA;
    ASSERT_TRUE(StartAndLoad(*manager));
    manager->ShowBanner();
    EXPECT_EQ(Sim().View(manager->BannerAdUnitId), nullptr);
    EXPECT_TRUE(manager->isBannerFirstTime);
}

}  // namespace
