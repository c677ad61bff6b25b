// The full-screen formats of the ad manager: interstitial, rewarded, app-open and rewarded
// interstitial. Each subscribes its handlers, loads once, retries failed loads with the back-off,
// and reloads after each show.

#include "ads/my_ads_manager.h"

#include "platform/app/log.h"
#include "platform/services/services.h"
#include "store/controller/gameplay.h"

#include <utility>

using engine::AdError;
using engine::AdFormat;
using engine::AdInfo;
using engine::AdReward;

namespace {

using UnitId = const std::string&;

}  // namespace

// [SECTION] Interstitial

void MyAdsManager::InitializeInterstitial() {
    // The handler lambdas capture nothing and reach the manager only through the m they are
    // handed. Report and RestoreSound are called without m, so they must stay callable without an
    // instance.
    engine::AdCallbacks callbacks;
    // A successful load sets the count back to zero, so the next failure starts the back-off from
    // its beginning. Each format passes its own counter to ScheduleRetry, so failures of one do
    // not lengthen the waits of another.
    callbacks.loaded =
        Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.interstitialRetryAttempt = 0; });
    callbacks.loadFailed = Handler([](MyAdsManager& m, UnitId, const AdError&) {
        m.ScheduleRetry(m.interstitialRetryAttempt, &MyAdsManager::LoadInterstitial);
    });
    // A failed display ends the show just as a dismissal does, but without starting
    // InterstitialClosed, so onInterstitialAdClosedEvent is not raised for an ad that failed to
    // appear.
    callbacks.displayFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error, const AdInfo&) {
        m.LogIf("Interstitial failed to display with error code: ", error);
        m.EndFullScreen(&MyAdsManager::LoadInterstitial);
    });
    callbacks.hidden = Handler([](MyAdsManager& m, UnitId, const AdInfo&) {
        m.LogIf("Interstitial dismissed");
        m.EndFullScreen(&MyAdsManager::LoadInterstitial);
        m.StartRoutine(m.InterstitialClosed());
    });
    callbacks.revenuePaid = Handler([](MyAdsManager& m, UnitId, const AdInfo& info) {
        m.LogIf("Interstitial revenue paid");
        Report(info, 3);
    });
    // The callbacks are moved away here, so every handler must be set before this line.
    // Subscribing comes before the first load so that its result finds the handlers in place.
    Subscribe(AdFormat::Interstitial, std::move(callbacks));
    LoadInterstitial();
}

// Called directly for the first load and passed as a member pointer to ScheduleRetry and
// EndFullScreen for the later ones, so it has to stay without parameters.
void MyAdsManager::LoadInterstitial() {
    engine::Services::Ads().Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool MyAdsManager::IsInterstitialAvailable() const {
    return engine::Services::Ads().IsReady(InterstitialAdUnitId);
}

// With any sequence other than Mediation nothing is shown and no event follows.
void MyAdsManager::ShowInterstitialAds() {
    if (interstitialAdSequence == AdSequence::Mediation) Show_Mediated_Interstitial();
}

void MyAdsManager::Show_Mediated_Interstitial() {
    ShowFullScreen(AdFormat::Interstitial, InterstitialAdUnitId);
}

// Raises the closed event 0.4 real seconds after the dismissal, not inside the SDK's callback.
engine::Routine MyAdsManager::InterstitialClosed() {
    co_await engine::WaitForSecondsRealtime{0.4};
    onInterstitialAdClosedEvent.Invoke();
}

// [SECTION] Rewarded

void MyAdsManager::InitializeRewarded() {
    engine::AdCallbacks callbacks;
    callbacks.loaded = Handler([](MyAdsManager& m, UnitId, const AdInfo&) {
        m.LogIf("Rewarded ad loaded");
        m.rewardedRetryAttempt = 0;
    });
    callbacks.loadFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error) {
        m.LogIf("Rewarded ad failed to load with error code: ", error);
        m.ScheduleRetry(m.rewardedRetryAttempt, &MyAdsManager::LoadRewarded);
    });
    callbacks.displayFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error, const AdInfo&) {
        m.LogIf("Rewarded ad failed to display with error code: ", error);
        // No ad was seen, so the pending reward is withdrawn first: a reward callback arriving
        // after this is ignored by OnRewardReceived.
        m.rewardAwaited_ = false;
        m.EndFullScreen(&MyAdsManager::LoadRewarded);
    });
    callbacks.displayed =
        Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Rewarded ad displayed"); });
    callbacks.clicked =
        Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Rewarded ad clicked"); });
    // rewardAwaited_ is not cleared in this handler, because a reward callback may come after the
    // dismissal and should still count. The reward and the closed event each wait 0.4 seconds from
    // their own callback: a reward at 10.0 s and a dismissal at 10.1 s give the reward at about
    // 10.4 s and the closed event at about 10.5 s.
    callbacks.hidden = Handler([](MyAdsManager& m, UnitId, const AdInfo&) {
        m.LogIf("Rewarded ad dismissed");
        m.EndFullScreen(&MyAdsManager::LoadRewarded);
        m.StartRoutine(m.RewardedClosedEvent());
    });
    callbacks.receivedReward = Handler([](MyAdsManager& m, UnitId, const AdReward&, const AdInfo&) {
        m.LogIf("Rewarded ad received reward");
        m.OnRewardReceived();
    });
    callbacks.revenuePaid = Handler([](MyAdsManager& m, UnitId, const AdInfo& info) {
        m.LogIf("Rewarded ad revenue paid");
        Report(info, 1);
    });
    Subscribe(AdFormat::Rewarded, std::move(callbacks));
    LoadRewarded();
}

void MyAdsManager::LoadRewarded() {
    engine::Services::Ads().Load(AdFormat::Rewarded, RewardedAdUnitId);
}

bool MyAdsManager::IsRewardedAvailable() const {
    return engine::Services::Ads().IsReady(RewardedAdUnitId);
}

// Stores no action of its own. When none is held, GiveReward raises the completed event instead.
void MyAdsManager::ShowRewardedVideos() {
    if (rewardedAdSequence == AdSequence::Mediation) Show_Mediated_Rewarded();
}

void MyAdsManager::ShowRewardedVideos(std::function<void()> action) {
    // Kept only for a show that reaches the SDK: an action left behind by a show that never
    // happened would take a later reward meant for the completed event.
    if (rewardedAdSequence != AdSequence::Mediation || !IsRewardedAvailable()) return;
    // Stored before the show starts, so it is in place whenever the reward callback arrives. A
    // newer action replaces one still held.
    rewardedAction = std::move(action);
    Show_Mediated_Rewarded();
}

// The flag is raised only when ShowFullScreen reports success, so a refused show leaves no reward
// open to be claimed.
void MyAdsManager::Show_Mediated_Rewarded() {
    if (ShowFullScreen(AdFormat::Rewarded, RewardedAdUnitId)) rewardAwaited_ = true;
}

void MyAdsManager::OnRewardReceived() {
    // One reward per show: an SDK that repeats the callback must not grant twice.
    if (!rewardAwaited_) {
        engine::Debug::Log("ads: a further reward callback of the same rewarded show is ignored");
        return;
    }
    rewardAwaited_ = false;
    // Set for 1 second, longer than the 0.4 seconds that GiveReward waits before it hands out the
    // reward.
    Invoke(&MyAdsManager::PausedByAd, 1);
    StartRoutine(GiveReward());
    // Runs here and again at the end of GiveReward, and the end of the show is handled separately,
    // so RestoreSound has to bear repeated calls.
    RestoreSound();
}

// Hands the reward to exactly one receiver: the stored action if there is one, otherwise the
// listeners of the completed event.
engine::Routine MyAdsManager::GiveReward() {
    co_await engine::WaitForSecondsRealtime{0.4};
    // Taken out before the call, so an action that asks for another rewarded show keeps its own.
    if (std::function<void()> action = std::exchange(rewardedAction, nullptr))
        action();
    else
        onRewardedVideoAdCompletedEvent.Invoke();
    RestoreSound();
}

// Started by every dismissal, with or without a reward, so listeners must not take this event as
// proof that the ad was watched to its end.
engine::Routine MyAdsManager::RewardedClosedEvent() {
    co_await engine::WaitForSecondsRealtime{0.4};
    onRewardedVideoAdClosedEvent.Invoke();
}

// [SECTION] App-open

void MyAdsManager::InitializeAppOpen() {
    engine::AdCallbacks callbacks;
    callbacks.loaded = Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.appOpenRetryAttempt = 0; });
    callbacks.loadFailed = Handler([](MyAdsManager& m, UnitId, const AdError&) {
        m.ScheduleRetry(m.appOpenRetryAttempt, &MyAdsManager::LoadAppOpenAd);
    });
    // A failed display and a dismissal share OnAppOpenEnded, since the banner was hidden before
    // the show and has to return in both cases.
    callbacks.displayFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error, const AdInfo&) {
        m.LogIf("AppOpen failed to display with error code: ", error);
        m.OnAppOpenEnded();
    });
    callbacks.hidden = Handler([](MyAdsManager& m, UnitId, const AdInfo&) {
        m.LogIf("AppOpen dismissed");
        m.OnAppOpenEnded();
    });
    callbacks.revenuePaid = Handler([](MyAdsManager& m, UnitId, const AdInfo& info) {
        m.LogIf("Appopen ad revenue paid");
        Report(info, 4);
    });
    Subscribe(AdFormat::AppOpen, std::move(callbacks));
    LoadAppOpenAd();
}

void MyAdsManager::LoadAppOpenAd() {
    engine::Services::Ads().Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

bool MyAdsManager::IsAppOpenAvailable() const {
    return engine::Services::Ads().IsReady(AppOpenAdUnitId);
}

// When no ad is ready this only requests one. It does not show it once loaded, so the caller has
// to ask again.
void MyAdsManager::ShowAppOpen() {
    if (IsAppOpenAvailable())
        StartRoutine(ShowAppOpenAD());
    else
        LoadAppOpenAd();
}

engine::Routine MyAdsManager::ShowAppOpenAD() {
    // The gameplay object may not exist when the ad is asked for. The show then goes on without
    // the reset.
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->ResetInterstitialDelay();
    // The banner comes back only in OnAppOpenEnded, not at the end of this routine.
    HideBanner();
    // Without a panel there is nothing to cover the screen with, so the ad is shown at once and
    // the waits are skipped.
    if (!AD_Panel) {
        engine::Services::Ads().Show(AdFormat::AppOpen, AppOpenAdUnitId);
        co_return;
    }
    // The panel goes up 1.5 seconds before the ad is requested and stays 0.5 seconds after, about
    // 2 seconds in all, so it still covers the game while the ad opens.
    AD_Panel->SetActive(true);
    co_await engine::WaitForSecondsRealtime{1.5};
    engine::Services::Ads().Show(AdFormat::AppOpen, AppOpenAdUnitId);
    co_await engine::WaitForSecondsRealtime{0.5};
    // Checked again because the panel may have gone during the two waits.
    if (AD_Panel) AD_Panel->SetActive(false);
}

void MyAdsManager::OnAppOpenEnded() {
    // The next ad is requested after a delay of 1 second, while the banner and the sound return
    // immediately.
    Invoke(&MyAdsManager::LoadAppOpenAd, 1);
    ShowBanner();
    RestoreSound();
}

// [SECTION] Rewarded interstitial

void MyAdsManager::InitializeRewardedInterstitial() {
    engine::AdCallbacks callbacks;
    callbacks.loaded = Handler([](MyAdsManager& m, UnitId, const AdInfo&) {
        m.LogIf("Rewarded interstitial ad loaded");
        m.rewardedInterstitialRetryAttempt = 0;
    });
    callbacks.loadFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error) {
        m.LogIf("Rewarded interstitial ad failed to load with error code: ", error);
        m.ScheduleRetry(m.rewardedInterstitialRetryAttempt, &MyAdsManager::LoadRewardedInterstitial);
    });
    // This format is shown directly through the SDK, not through ShowFullScreen, so its handlers
    // do the reload and the sound themselves instead of calling EndFullScreen. The hidden handler
    // must keep the same two steps.
    callbacks.displayFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error, const AdInfo&) {
        m.LogIf("Rewarded interstitial ad failed to display with error code: ", error);
        m.LoadRewardedInterstitial();
        RestoreSound();
    });
    callbacks.displayed = Handler(
        [](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Rewarded interstitial ad displayed"); });
    callbacks.clicked =
        Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Rewarded interstitial ad clicked"); });
    callbacks.hidden = Handler([](MyAdsManager& m, UnitId, const AdInfo&) {
        m.LogIf("Rewarded interstitial ad dismissed");
        m.LoadRewardedInterstitial();
        RestoreSound();
    });
    callbacks.receivedReward = Handler([](MyAdsManager& m, UnitId, const AdReward&, const AdInfo&) {
        m.LogIf("Rewarded interstitial ad received reward");
    });
    callbacks.revenuePaid = Handler(
        [](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Rewarded interstitial ad revenue paid"); });
    Subscribe(AdFormat::RewardedInterstitial, std::move(callbacks));
    LoadRewardedInterstitial();
}

void MyAdsManager::LoadRewardedInterstitial() {
    engine::Services::Ads().Load(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// Does nothing when no ad is ready and requests none: the next ad comes from the first load, the
// scheduled retries or the reload after a show.
void MyAdsManager::ShowRewardedInterstitialAd() {
    engine::AdMediation& ads = engine::Services::Ads();
    if (ads.IsReady(RewardedInterstitialAdUnitId))
        ads.Show(AdFormat::RewardedInterstitial, RewardedInterstitialAdUnitId);
}
