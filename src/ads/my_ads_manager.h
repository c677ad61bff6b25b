#pragma once
// The game's one component for advertisements, kept across scene loads for the whole run. It
// starts the ad-mediation SDK, sets up each format, keeps the full-screen formats loaded with a
// retry back-off, shows interstitial and rewarded ads with the sound paused, hands out rewards
// through an event or a one-shot action, shows an app-open ad when the application resumes,
// places the banner, and reports the revenue of every impression.
// Start-up and the shared helpers are in my_ads_manager.cpp, the full-screen formats in
// ads_full_screen.cpp, the banner and the medium rectangle in ads_views.cpp.

#include "ads/ads_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/services/ad_mediation.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class MyAdsManager : public engine::Behaviour {
public:
    using actionRewardedCompleted = engine::Event<>::Handler;
    using actionRewardedClosed = engine::Event<>::Handler;

    // [SECTION] Events
    /// Raised when a rewarded ad has earned its reward (unless `rewardedAction` takes it).
    engine::Event<> onRewardedVideoAdCompletedEvent;
    /// Raised 0.4 s of real time after a rewarded ad is hidden.
    engine::Event<> onRewardedVideoAdClosedEvent;
    /// Raised 0.4 s of real time after an interstitial is hidden.
    engine::Event<> onInterstitialAdClosedEvent;

    // [SECTION] Scene settings
    /// The notice panel shown before an app-open ad; may be missing.
    engine::Ref<engine::GameObject> AD_Panel;
    AdsType adsType = AdsType::TestAds;
    AdSequence bannerAdSequence = AdSequence::NetworkA_Mediation_NetworkB;
    AdSequence interstitialAdSequence = AdSequence::NetworkA_Mediation_NetworkB;
    AdSequence rewardedAdSequence = AdSequence::NetworkA_Mediation_NetworkB;
    engine::AdViewPosition mediatedBannerPosition = engine::AdViewPosition::TopCenter;
    std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
    std::string AppOpenAdUnitId = "ENTER_APP_OPEN_AD_UNIT_ID_HERE";
    std::string RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    /// Gates the log lines of the SDK's handlers.
    bool isDebugLog = false;

    // [SECTION] Run-time state
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    /// The SDK reported itself initialised in this run.
    bool adSdkInitialized = false;
    /// Set while an interstitial or rewarded ad is up, until 1 s of game time after it ended;
    /// a resume then shows no app-open ad.
    bool pausedByAd = false;
    bool isBannerFirstTime = true;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    int appOpenRetryAttempt = 0;
    /// One-shot reward action that takes the next reward in place of the completed event.
    std::function<void()> rewardedAction;

    /// The registered manager; when none is (or it was destroyed), the first one found in the
    /// loaded scenes is registered and kept across scene loads. Null when there is none.
    static MyAdsManager* Instance();

    // [SECTION] Start-up
    /// Starts the SDK (refused while a start is under way or once it is up).
    void InitializeAds(bool showBanner);

    // [SECTION] Banner
    /// Creates the banner on first use and shows it; only with `Mediation` and a started SDK.
    void ShowBanner();
    /// Hides the banner, unless its source is `None`.
    void HideBanner();

    // [SECTION] Interstitial
    bool IsInterstitialAvailable() const;
    void ShowInterstitialAds();

    // [SECTION] Rewarded
    bool IsRewardedAvailable() const;
    void ShowRewardedVideos();
    /// As above; `action` takes the reward of this show, kept only when the show reaches the SDK.
    void ShowRewardedVideos(std::function<void()> action);

    // [SECTION] App-open
    bool IsAppOpenAvailable() const;
    /// Shows a ready app-open ad behind the notice panel, or starts loading one.
    void ShowAppOpen();
    /// Clears `pausedByAd` (a delayed call after each interstitial or rewarded ad).
    void PausedByAd();

    // [SECTION] Rewarded interstitial and medium rectangle (no caller in the game yet)
    void InitializeRewardedInterstitial();
    void ShowRewardedInterstitialAd();
    void InitializeMRecAds();
    void ToggleMRecVisibility();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    static engine::Ref<MyAdsManager>& Registered();

    // [SECTION] Start-up (my_ads_manager.cpp)
    engine::Routine InitializeAdSdk(bool showBanner);
    void OnSdkInitialized(bool showBanner);

    // [SECTION] Full-screen formats (ads_full_screen.cpp)
    void InitializeInterstitial();
    void LoadInterstitial();
    void Show_Mediated_Interstitial();
    engine::Routine InterstitialClosed();

    void InitializeRewarded();
    void LoadRewarded();
    void Show_Mediated_Rewarded();
    void OnRewardReceived();
    engine::Routine GiveReward();
    engine::Routine RewardedClosedEvent();

    void InitializeAppOpen();
    void LoadAppOpenAd();
    engine::Routine ShowAppOpenAD();
    void OnAppOpenEnded();

    void LoadRewardedInterstitial();

    // [SECTION] Banner and medium rectangle (ads_views.cpp)
    void InitializeBanner();
    void ShowMediatedBanner();
    void HideMediatedBanner();

    // [SECTION] Shared helpers (my_ads_manager.cpp)
    /// Writes a handler's line when `isDebugLog` is on.
    void LogIf(std::string_view line) const;
    void LogIf(std::string_view line, const engine::AdError& error) const;
    /// Subscribes a format's handlers, the first time only; false when already subscribed.
    bool Subscribe(engine::AdFormat format, engine::AdCallbacks callbacks);
    /// Counts a load failure and schedules `load` after 2^min(6, attempts) s of game time,
    /// unless a delayed load of that format is pending already.
    void ScheduleRetry(int& attempts, void (MyAdsManager::*load)());
    /// Pauses the sound, sets `pausedByAd` and shows the unit, when the SDK has it ready.
    bool ShowFullScreen(engine::AdFormat format, const std::string& unitId);
    /// After an interstitial or rewarded ad ends: reload and clear `pausedByAd` 1 s of game
    /// time later, and put the sound back on.
    void EndFullScreen(void (MyAdsManager::*load)());
    static void PauseSound();
    static void RestoreSound();
    /// Hands a paid impression to the reports, without and with its ad-type code.
    static void Report(const engine::AdInfo& info, int adType);

    /// A handler for the SDK: runs `body(manager, args...)` only while this manager lives.
    template <class Body>
    auto Handler(Body body) {
        return [self = engine::Ref<MyAdsManager>(this), body](const auto&... args) {
            if (MyAdsManager* manager = self.Get()) body(*manager, args...);
        };
    }

    enum class SdkStart { NotStarted, Waiting, Asked };
    SdkStart sdkStart_ = SdkStart::NotStarted;
    /// Formats whose handlers are subscribed (indexed by engine::AdFormat): once per run.
    std::array<bool, 6> subscribed_{};
    /// A rewarded show reached the SDK and its reward has not been granted yet.
    bool rewardAwaited_ = false;
};
