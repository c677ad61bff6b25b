#include "ads/my_ads_manager.h"

#include "analytics/log_events.h"
#include "platform/app/log.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/context.h"
#include "platform/core/objects.h"
#include "platform/services/services.h"
#include "state/game_manager.h"

#include <algorithm>

namespace {

constexpr const char* kUserId = "USER_ID";

}  // namespace

// [SECTION] Registration

engine::Ref<MyAdsManager>& MyAdsManager::Registered() {
    // A handle per context: a manager of an earlier engine (a test) never answers here.
    struct Slot {
        engine::Ref<MyAdsManager> manager;
    };
    return engine::Ctx().Module<Slot>().manager;
}

MyAdsManager* MyAdsManager::Instance() {
    engine::Ref<MyAdsManager>& registered = Registered();
    if (MyAdsManager* manager = registered.Get()) return manager;
    MyAdsManager* found = engine::FindObjectOfType<MyAdsManager>();
    if (!found) return nullptr;
    registered = found;
    engine::DontDestroyOnLoad(&found->GetGameObject());
    return found;
}

void MyAdsManager::Awake() {
    engine::Ref<MyAdsManager>& registered = Registered();
    if (!registered) {
        registered = this;
        engine::DontDestroyOnLoad(&GetGameObject());
    } else if (registered.Get() != this) {
        // The first manager of the run stays; a later copy (a reloaded first scene) goes with
        // its object, before any of that object's components start.
        engine::Destroy(&GetGameObject());
    }
}

// [SECTION] Start-up

void MyAdsManager::Start() {
    EnsureSaveLoaded();
    if (adsType == AdsType::TestAds) {
        InterstitialAdUnitId = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
        RewardedAdUnitId = "ENTER_REWARD_AD_UNIT_ID_HERE";
        RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
        BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
        AppOpenAdUnitId = "ENTER_APP_OPEN_AD_UNIT_ID_HERE";
        MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    }
    StartRoutine(InitializeAdSdk(false));
}

void MyAdsManager::OnDisable() {
    // The start's wait dies with the routine; a later start may then begin again.
    if (sdkStart_ == SdkStart::Waiting) sdkStart_ = SdkStart::NotStarted;
}

void MyAdsManager::InitializeAds(bool showBanner) {
    StartRoutine(InitializeAdSdk(showBanner));
}

engine::Routine MyAdsManager::InitializeAdSdk(bool showBanner) {
    if (adSdkInitialized) co_return;
    if (sdkStart_ != SdkStart::NotStarted) {
        // A second start before the SDK answers would set every format up twice.
        engine::Debug::Log("ads: the SDK start is already under way; this start is refused");
        co_return;
    }
    sdkStart_ = SdkStart::Waiting;
    co_await engine::WaitForSecondsRealtime{1};
    sdkStart_ = SdkStart::Asked;
    engine::AdMediation& ads = engine::Services::Ads();
    ads.SetUserId(kUserId);
    ads.Initialize(engine::Services::Settings().adSdkKey,
                   Handler([showBanner](MyAdsManager& manager) { manager.OnSdkInitialized(showBanner); }));
}

void MyAdsManager::OnSdkInitialized(bool showBanner) {
    engine::Debug::Log("ads: the ad SDK is initialized");
    adSdkInitialized = true;
    Invoke(&MyAdsManager::InitializeAppOpen, 1);
    if (showBanner) Invoke(&MyAdsManager::ShowBanner, 1);
    Invoke(&MyAdsManager::InitializeInterstitial, 2);
    Invoke(&MyAdsManager::InitializeRewarded, 2);
}

// [SECTION] Resume

void MyAdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (!pausedByAd && GameManager::Instance().showAppOpen) ShowAppOpen();
}

void MyAdsManager::PausedByAd() {
    pausedByAd = false;
}

// [SECTION] Shared helpers

void MyAdsManager::LogIf(std::string_view line) const {
    if (isDebugLog) engine::Debug::Log(line);
}

void MyAdsManager::LogIf(std::string_view line, const engine::AdError& error) const {
    if (isDebugLog) engine::Debug::Logf("{}{}", line, error.code);
}

bool MyAdsManager::Subscribe(engine::AdFormat format, engine::AdCallbacks callbacks) {
    bool& subscribed = subscribed_[static_cast<std::size_t>(format)];
    if (subscribed) {
        engine::Debug::Logf("ads: the {} handlers are subscribed already", engine::AdFormatName(format));
        return false;
    }
    subscribed = true;
    engine::Services::Ads().SetCallbacks(format, std::move(callbacks));
    return true;
}

void MyAdsManager::ScheduleRetry(int& attempts, void (MyAdsManager::*load)()) {
    ++attempts;
    // Loads outside the back-off (a resume, the reload after a show) may fail too; they must
    // not start a second chain of retries beside the one that is waiting.
    if (IsInvoking(load)) return;
    Invoke(load, static_cast<float>(1 << std::min(6, attempts)));
}

bool MyAdsManager::ShowFullScreen(engine::AdFormat format, const std::string& unitId) {
    engine::AdMediation& ads = engine::Services::Ads();
    if (!ads.IsReady(unitId)) return false;
    pausedByAd = true;
    PauseSound();
    ads.Show(format, unitId);
    return true;
}

void MyAdsManager::EndFullScreen(void (MyAdsManager::*load)()) {
    Invoke(load, 1);
    Invoke(&MyAdsManager::PausedByAd, 1);
    RestoreSound();
}

void MyAdsManager::PauseSound() {
    engine::AudioListener::SetPause(true);
    engine::AudioListener::SetVolume(0);
}

void MyAdsManager::RestoreSound() {
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(1);
}

void MyAdsManager::Report(const engine::AdInfo& info, int adType) {
    LogEvents& reports = LogEvents::Instance();
    reports.AdInfoEvent(info.revenue, info.networkName, info.adUnitIdentifier, info.adFormat);
    reports.AdInfoEvent(info.revenue, info.networkName, info.adUnitIdentifier, info.adFormat, adType);
}
