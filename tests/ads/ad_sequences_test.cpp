// How each full-screen show ends, as the SDK may order its callbacks: rewards granted once, the
// closed events, the sound back on, pausedByAd cleared 1 s of game time later and a reload.

#include "ads/ads_fixture.h"
#include "state/game_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace adstest;

using engine::AdFormat;
using engine::AdShowScript;

// One scripted show and the totals expected after it. `earned` goes to CloseAd, so it has no
// effect in the display-failure rows, where no ad is up to be closed.
struct SequenceCase {
    const char* name;
    AdFormat format;
    AdShowScript script;
    bool earned;
    int rewards;
    int rewardedClosed;
    int interstitialClosed;
};

class AdSequencesTest : public adstest::AdsTest {
protected:
    // The handlers add to the fixture's counters, which outlive a manager. Each new manager needs
    // its own call, and the counters must be zeroed between cases.
    void Count(MyAdsManager& manager) {
        manager.onRewardedVideoAdCompletedEvent.Add([this] { ++rewards; });
        manager.onRewardedVideoAdClosedEvent.Add([this] { ++rewardedClosed; });
        manager.onInterstitialAdClosedEvent.Add([this] { ++interstitialClosed; });
    }
    static const std::string& UnitOf(const MyAdsManager& manager, AdFormat format) {
        if (format == AdFormat::Rewarded) return manager.RewardedAdUnitId;
        if (format == AdFormat::Interstitial) return manager.InterstitialAdUnitId;
        return manager.AppOpenAdUnitId;
    }
    // An app-open ad is not requested directly: the switch is turned on and a resume makes the
    // manager show it.
    static void Show(MyAdsManager& manager, AdFormat format) {
        if (format == AdFormat::Rewarded) manager.ShowRewardedVideos();
        if (format == AdFormat::Interstitial) manager.ShowInterstitialAds();
        if (format == AdFormat::AppOpen) {
            GameManager::Instance().showAppOpen = true;
            PauseAndResume();
        }
    }

    int rewards = 0, rewardedClosed = 0, interstitialClosed = 0;
};

// Each case is checked at fixed moments. Counted from the close, the sound is back and no event
// has come at 0.2 s, the events are in at 0.7 s while pausedByAd still holds, and at 1.2 s it is
// cleared. A failed display has no close, so its checks fall 0.3, 0.8 and 1.3 s after the show
// request.
TEST_F(AdSequencesTest, EveryEndingGrantsAtMostOneRewardRestoresTheSoundAndReloads) {
    const AdShowScript displayFailure{.displayFailure = true};
    const SequenceCase cases[] = {
        {"rewarded: reward then hidden", AdFormat::Rewarded, {}, true, 1, 1, 0},
        {"rewarded: hidden then reward", AdFormat::Rewarded, {.rewardBeforeHidden = false}, true, 1, 1, 0},
        {"rewarded: reward twice", AdFormat::Rewarded, {.rewardCallbacks = 2}, true, 1, 1, 0},
        {"rewarded: hidden only", AdFormat::Rewarded, {}, false, 0, 1, 0},
        {"rewarded: display failed", AdFormat::Rewarded, displayFailure, true, 0, 0, 0},
        {"interstitial: hidden", AdFormat::Interstitial, {}, false, 0, 0, 1},
        {"interstitial: display failed", AdFormat::Interstitial, displayFailure, false, 0, 0, 0},
        {"app-open: hidden", AdFormat::AppOpen, {}, false, 0, 0, 0},
        {"app-open: display failed", AdFormat::AppOpen, displayFailure, false, 0, 0, 0},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run per case keeps loads, timers and pause state of one ending out of the next.
        RestartAds();
        MyAdsManager* manager = CreateManager();
        ASSERT_TRUE(StartAndLoad(*manager));
        rewards = rewardedClosed = interstitialClosed = 0;
        Count(*manager);
        const std::string unit = UnitOf(*manager, c.format);
        // The script applies to the next show of this unit, so it must be set before Show.
        Sim().ScriptNextShow(unit, c.script);
        // The app-open ad pauses no sound of its own; start it muted to see it put back.
        const bool pausesGame = c.format != AdFormat::AppOpen;
        if (!pausesGame) engine::AudioListener::SetPause(true);

        Show(*manager, c.format);
        EXPECT_EQ(manager->pausedByAd, pausesGame);
        // SoundOff wants the pause and a volume of 0 together, so the bare pause set for the
        // app-open cases does not count as off.
        EXPECT_EQ(SoundOff(), pausesGame);
        StepSeconds(0.1);
        if (!c.script.displayFailure) {
            ASSERT_TRUE(Sim().Shown().has_value());
            EXPECT_EQ(manager->pausedByAd, pausesGame);
            CloseAd(c.earned);
        }
        StepSeconds(0.2);
        EXPECT_TRUE(SoundOn());
        // The counters only grow, so a sum of 0 proves that all three are still 0.
        EXPECT_EQ(rewards + rewardedClosed + interstitialClosed, 0) << "the events wait 0.4 s";
        EXPECT_EQ(manager->pausedByAd, pausesGame);
        // The ad is used up and its reload takes 0.5 s, so the unit cannot be ready again yet.
        EXPECT_FALSE(Sim().IsReady(unit));

        StepSeconds(0.5);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(rewardedClosed, c.rewardedClosed);
        EXPECT_EQ(interstitialClosed, c.interstitialClosed);
        EXPECT_EQ(manager->pausedByAd, pausesGame);
        StepSeconds(0.5);
        EXPECT_FALSE(manager->pausedByAd);
        EXPECT_TRUE(SoundOn());
        // Allows 0.7 s more for the reload, which also gives a late second reward time to show up
        // in the check below.
        EXPECT_TRUE(StepUntil([&] { return Sim().IsReady(unit); }, kLoadSeconds + 0.2));
        EXPECT_EQ(rewards, c.rewards) << "nothing more arrives";
    }
}

// An action passed to ShowRewardedVideos takes the place of the completed event for one show. The
// three requests cover an action with no ad ready, an action with an ad, and a show without an
// action.
TEST_F(AdSequencesTest, AOneShotActionTakesOneRewardOnlyFromAShowThatHappened) {
    MyAdsManager* manager = CreateManager();
    Count(*manager);
    int actionRewards = 0;
    manager->ShowRewardedVideos([&] { ++actionRewards; });
    EXPECT_FALSE(manager->rewardedAction) << "nothing was shown: the action is not kept";
    ASSERT_TRUE(StartAndLoad(*manager));

    manager->ShowRewardedVideos([&] { ++actionRewards; });
    StepSeconds(0.1);
    CloseAd(true);
    // Two seconds outlast both the 0.4 s wait of the events and the 1 s hold of pausedByAd.
    StepSeconds(2);
    EXPECT_EQ(actionRewards, 1);
    EXPECT_EQ(rewards, 0) << "the action took the reward in place of the event";
    EXPECT_FALSE(manager->rewardedAction);

    // The second show needs the reloaded ad; without this wait it would be dropped like the first
    // request.
    ASSERT_TRUE(StepUntil([&] { return manager->IsRewardedAvailable(); }));
    manager->ShowRewardedVideos();
    StepSeconds(0.1);
    CloseAd(true);
    StepSeconds(2);
    // Still 1: the action was used up by its own show, so this reward goes to the event.
    EXPECT_EQ(actionRewards, 1);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
