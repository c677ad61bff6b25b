// The placed formats of the ad manager: the banner, created on the first show request once the
// SDK is up and then only shown and hidden, and the medium rectangle. Neither is reloaded or
// retried by the game.

#include "ads/my_ads_manager.h"

#include "platform/services/services.h"

using engine::AdError;
using engine::AdFormat;
using engine::AdInfo;

namespace {

using UnitId = const std::string&;
constexpr float kBannerWidth = 325;

}  // namespace

// [SECTION] Banner

void MyAdsManager::ShowBanner() {
    // The source must be exactly `Mediation`: the default `NetworkA_Mediation_NetworkB` returns
    // here although its name includes mediation. A request made before the SDK is up is dropped,
    // not queued, and leaves `isBannerFirstTime` true, so a later request still creates the view.
    if (bannerAdSequence != AdSequence::Mediation || !engine::Services::Ads().IsInitialized()) return;
    if (isBannerFirstTime) {
        isBannerFirstTime = false;
        InitializeBanner();
    }
    ShowMediatedBanner();
}

// Sources other than `None` pass this test, yet the SDK is called only while `isBannerShowing` is
// set, so a hide without an earlier show does nothing.
void MyAdsManager::HideBanner() {
    if (bannerAdSequence != AdSequence::None) HideMediatedBanner();
}

void MyAdsManager::InitializeBanner() {
    engine::AdMediation& ads = engine::Services::Ads();
    ads.SetBannerWidth(BannerAdUnitId, kBannerWidth);
    ads.CreateView(AdFormat::Banner, BannerAdUnitId, mediatedBannerPosition);
    ads.SetViewExtraParameter(BannerAdUnitId, "adaptive_banner", "false");

    engine::AdCallbacks callbacks;
    callbacks.loaded = Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Banner ad loaded"); });
    callbacks.loadFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error) {
        m.LogIf("Banner ad failed to load with error code: ", error);
    });
    callbacks.clicked = Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("Banner ad clicked"); });
    callbacks.revenuePaid = Handler([](MyAdsManager& m, UnitId, const AdInfo& info) {
        m.LogIf("Banner ad revenue paid");
        // Runs whatever `isDebugLog` says; only the log line depends on it. The 5 goes along as
        // the ad type in the second of the two events that Report raises.
        Report(info, 5);
    });
    Subscribe(AdFormat::Banner, std::move(callbacks));
}

void MyAdsManager::ShowMediatedBanner() {
    // The flag records the request, not a loaded ad: a second show is ignored until
    // HideMediatedBanner clears it.
    if (!engine::Services::Ads().IsInitialized() || isBannerShowing) return;
    isBannerShowing = true;
    engine::Services::Ads().ShowView(BannerAdUnitId);
}

void MyAdsManager::HideMediatedBanner() {
    if (!isBannerShowing) return;
    isBannerShowing = false;
    engine::Services::Ads().HideView(BannerAdUnitId);
}

// [SECTION] Medium rectangle

void MyAdsManager::InitializeMRecAds() {
    engine::AdCallbacks callbacks;
    callbacks.loaded = Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("MRec ad loaded"); });
    callbacks.loadFailed = Handler([](MyAdsManager& m, UnitId, const AdError& error) {
        m.LogIf("MRec ad failed to load with error code: ", error);
    });
    callbacks.clicked = Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("MRec ad clicked"); });
    callbacks.revenuePaid =
        Handler([](MyAdsManager& m, UnitId, const AdInfo&) { m.LogIf("MRec ad revenue paid"); });
    // Subscribe returns false on a repeated call, which keeps the view from being created twice.
    // It comes first so that the handlers are in place when the view is made.
    if (!Subscribe(AdFormat::MediumRectangle, std::move(callbacks))) return;
    engine::Services::Ads().CreateView(AdFormat::MediumRectangle, MRecAdUnitId,
                                       engine::AdViewPosition::BottomCenter);
}

// Needs the view that InitializeMRecAds creates. `isMRecShowing` starts false, so the first call
// shows the rectangle and the second hides it.
void MyAdsManager::ToggleMRecVisibility() {
    engine::AdMediation& ads = engine::Services::Ads();
    if (isMRecShowing)
        ads.HideView(MRecAdUnitId);
    else
        ads.ShowView(MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}
