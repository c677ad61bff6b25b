// The ad manager's start-up and load retries: the real-time wait before the SDK start, the
// formats set up in game time after it, the placeholder ids of test mode, the back-off of
// failed loads, and starts or loads asked again while one is under way.

#include "ads/ads_fixture.h"
#include "analytics/analytics_service.h"
#include "state/game_manager.h"
#include "support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace adstest;

class AdsStartUpTest : public adstest::AdsTest {
protected:
    // The units the SDK was asked to load so far, in order.
    static std::vector<std::string> LoadedUnits() {
        std::vector<std::string> units;
        // Lines come in the order of the report, which also holds the loads of earlier runs in the
        // same data folder.
        for (const auto& line : testsupport::ReportLinesNamed("ads.jsonl", "load"))
            units.push_back(line["parameters"]["ad_unit"].get<std::string>());
        return units;
    }
    // Steps frame by frame until `counter` has changed `changes` times; the real time of each
    // change.
    std::vector<double> ChangeTimes(const int& counter, int changes, double maxSeconds) {
        std::vector<double> times;
        int last = counter;
        // Ends at the time limit too, so the result may be shorter than `changes` and callers
        // check its size first.
        for (double t = 0; t < maxSeconds && static_cast<int>(times.size()) < changes; t += kStep) {
            StepFrames(1);
            // Compares once per frame: several changes within a frame count as one, and a drop
            // back to 0 counts like a rise.
            if (counter == last) continue;
            last = counter;
            times.push_back(engine::Time::RealtimeSinceStartup());
        }
        return times;
    }
};

// Separates the two clocks by stopping game time. The user id serves as the sign that the start
// was reached: absent after 0.9 real seconds, set after 1.1. With game time running again, the
// app-open load comes after 1 s, and the interstitial and rewarded loads after 2 s.
TEST_F(AdsStartUpTest, TheSdkStartsAfterOneRealSecondAndTheFormatsFollowInGameTime) {
    MyAdsManager* manager = CreateManager();
    engine::Time::SetTimeScale(0);
    StepSeconds(0.9);
    EXPECT_EQ(Sim().UserId(), "");
    StepSeconds(0.2);
    EXPECT_EQ(Sim().UserId(), "USER_ID") << "the wait before the start is in real time";
    ASSERT_TRUE(StepUntil([&] { return manager->adSdkInitialized; }, 2));
    EXPECT_TRUE(LogContains("the ad SDK is initialized"));

    // Five real seconds would be more than enough for every set-up if any of them waited in real
    // time.
    StepSeconds(5);
    EXPECT_TRUE(LoadedUnits().empty()) << "the set-ups wait game time, which stands still";
    engine::Time::SetTimeScale(1);
    StepSeconds(0.95);
    EXPECT_TRUE(LoadedUnits().empty());
    StepSeconds(0.1);
    EXPECT_EQ(LoadedUnits(), std::vector<std::string>{manager->AppOpenAdUnitId});
    // Now at 1.95 s of game time, just short of the second group; the next step passes 2 s.
    StepSeconds(0.9);
    EXPECT_EQ(LoadedUnits().size(), 1u);
    StepSeconds(0.1);
    EXPECT_EQ(LoadedUnits(),
              (std::vector<std::string>{manager->AppOpenAdUnitId, manager->InterstitialAdUnitId,
                                        manager->RewardedAdUnitId}));
    StepSeconds(1);
    EXPECT_FALSE(Sim().View(manager->BannerAdUnitId)) << "the start-up asks for no banner";
}

// The mode is set before the first frame and the ids are compared right after it, while the user
// id is still empty. The placeholders are thus in place before any load could use the live ids.
TEST_F(AdsStartUpTest, TestModeWritesEveryPlaceholderBeforeTheSdkStarts) {
    MyAdsManager* manager = CreateManager();
    manager->adsType = AdsType::TestAds;
    StepFrames(1);
    // Holds pointers to the manager's fields, so the loop compares what they contain now.
    const std::pair<const std::string*, const char*> ids[] = {
        {&manager->InterstitialAdUnitId, "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE"},
        {&manager->RewardedAdUnitId, "ENTER_REWARD_AD_UNIT_ID_HERE"},
        {&manager->RewardedInterstitialAdUnitId, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE"},
        {&manager->BannerAdUnitId, "ENTER_BANNER_AD_UNIT_ID_HERE"},
        {&manager->AppOpenAdUnitId, "ENTER_APP_OPEN_AD_UNIT_ID_HERE"},
        {&manager->MRecAdUnitId, "ENTER_MREC_AD_UNIT_ID_HERE"},
    };
    for (const auto& [field, placeholder] : ids) {
        SCOPED_TRACE(placeholder);
        EXPECT_EQ(*field, placeholder);
    }
    EXPECT_EQ(Sim().UserId(), "");
    StepSeconds(5);
    EXPECT_GE(SdkCalls("load_failed", "ENTER_REWARD_AD_UNIT_ID_HERE"), 1);
    EXPECT_FALSE(manager->IsRewardedAvailable());
}

// The wait is 2 to the power of the attempt number, capped at 64 s: attempt 3 waits 8 s, attempts
// 6 and 7 both wait 64 s. The first half uses test mode, where the loads keep failing; the second
// needs live ids, and so a new run, to have a load succeed.
TEST_F(AdsStartUpTest, FailedLoadsWaitTwoToSixtyFourSecondsAndASuccessStartsTheSeriesAgain) {
    MyAdsManager* manager = CreateManager();
    manager->adsType = AdsType::TestAds;
    // Each failure follows its load by the SDK's callback step.
    const double answer = engine::Services::Settings().ads.callbackSeconds;
    // Eight failures give the seven gaps compared below. Their waits add up to 190 s, well inside
    // the 300 s limit.
    const std::vector<double> failures = ChangeTimes(manager->rewardedRetryAttempt, 8, 300);
    ASSERT_EQ(failures.size(), 8u);
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Both ends of a gap are seen only at frame ends, hence the tolerance of two steps.
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + answer, 2 * kStep);
    }

    RestartAds();
    manager = CreateManager();
    const std::string unit = manager->RewardedAdUnitId;
    Sim().ScriptNextLoad(unit, engine::AdLoadOutcome::NoFill);
    Sim().ScriptNextLoad(unit, engine::AdLoadOutcome::NetworkError);
    ASSERT_TRUE(StepUntil([&] { return manager->rewardedRetryAttempt == 2; }));
    // After the second failure the wait is 4 s and the load takes 0.5 s, so 4.6 s is just enough;
    // a longer back-off would fail here.
    ASSERT_TRUE(StepUntil([&] { return manager->IsRewardedAvailable(); }, 4 + kLoadSeconds + 0.1));
    EXPECT_EQ(manager->rewardedRetryAttempt, 0);
    manager->ShowRewardedVideos();
    StepSeconds(0.1);
    // Set before the close because the close leads to the reload, which has to be the load that
    // fails.
    Sim().ScriptNextLoad(unit, engine::AdLoadOutcome::NoFill);
    CloseAd(true);
    ASSERT_TRUE(StepUntil([&] { return manager->rewardedRetryAttempt == 1; }, 3));
    const double failed = engine::Time::RealtimeSinceStartup();
    // The one change awaited is the drop from 1 to 0 when the retry succeeds, 2 + 0.5 = 2.5 s
    // after the failure.
    const std::vector<double> loaded = ChangeTimes(manager->rewardedRetryAttempt, 1, 5);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_NEAR(loaded[0] - failed, 2 + kLoadSeconds, 2 * kStep) << "the series starts at 2 s again";
}

// A start that ran twice would show up as a doubled reward or ad_impression record, so both are
// counted after a single show.
TEST_F(AdsStartUpTest, StartsAskedWhileOneIsUnderWayAreRefusedSoEachImpressionCountsOnce) {
    MyAdsManager* manager = CreateManager();
    engine::GameObject::Create("Analytics")->AddComponent<AnalyticsService>()->InitializeAnalytics();
    int rewards = 0;
    manager->onRewardedVideoAdCompletedEvent.Add([&] { ++rewards; });
    // Lets the manager begin its own start. The two requests that follow fall within its 1 s wait,
    // the second at about 0.5 s.
    StepFrames(1);
    manager->InitializeAds(false);
    StepSeconds(0.5);
    manager->InitializeAds(true);
    EXPECT_TRUE(LogContains("this start is refused"));
    ASSERT_TRUE(StartAndLoad(*manager));
    EXPECT_FALSE(LogContains("the second start is ignored")) << "the SDK is asked to start once";

    manager->ShowRewardedVideos();
    StepSeconds(0.1);
    CloseAd(true);
    StepSeconds(1);
    EXPECT_EQ(rewards, 1);
    // The analytics service is created above only so that this record gets written.
    EXPECT_EQ(testsupport::ReportLinesNamed("analytics.jsonl", "ad_impression").size(), 1u);

    manager->InitializeAds(true);
    // Three seconds outlast the 2 s of set-up waits, so a start that was wrongly accepted would
    // have had time to act.
    StepSeconds(3);
    EXPECT_FALSE(Sim().View(manager->BannerAdUnitId)) << "a start once the SDK is up does nothing";
}

// A resume with no ad ready loads at once, and that failure raises the attempt number but must not
// add a retry beside the one already pending.
TEST_F(AdsStartUpTest, ResumesDuringFailingLoadsKeepOneRetryPending) {
    MyAdsManager* manager = CreateManager();
    manager->adsType = AdsType::TestAds;
    GameManager::Instance().showAppOpen = true;
    ASSERT_TRUE(StepUntil([&] { return manager->appOpenRetryAttempt == 1; }, 5));
    // The three rounds take 0.3 s in all, so they end before the first pending retry at 2 s.
    for (int i = 0; i < 3; ++i) {
        PauseAndResume();
        StepSeconds(0.1);
    }
    EXPECT_EQ(manager->appOpenRetryAttempt, 4) << "each resume loaded at once and failed";
    // The one chain goes on from the first failure: 2 s, then 32 s (attempt 5), then 64 s.
    StepSeconds(60);
    // One first failure, three from the resumes and two from the chain, at about 2 s and 34 s. The
    // next would come near 98 s, after this wait, while extra chains would push the count above 6.
    EXPECT_EQ(SdkCalls("load_failed", manager->AppOpenAdUnitId), 1 + 3 + 2);
    EXPECT_EQ(manager->appOpenRetryAttempt, 6);
}

}  // namespace
