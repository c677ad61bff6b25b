// The interstitial hook: after some of the player's actions an interstitial is shown, once the
// objectives are far enough on, enough game time has passed since the last one and an ad is
// ready, with a short notice first.

#include "ads/my_ads_manager.h"
#include "platform/core/routine.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "store/controller/gameplay.h"
#include "store/controller/hud_helpers.h"

namespace {

/// Interstitials come only from this objective on.
constexpr int kFirstInterstitialObjective = 13;
constexpr float kNoticeSeconds = 2;

}  // namespace

void QV_Gameplay::InterstitialStatus() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads || SaveData::Instance().gameValues.objectiveIndex < kFirstInterstitialObjective) return;
    if (interstitialDelay < static_cast<float>(GameManager::Instance().interstitialDelay)) return;
    if (!ads->IsInterstitialAvailable()) return;
    interstitialDelay = 0;
    StartRoutine(ShowInterstitial(this));
}

engine::Routine QV_Gameplay::ShowInterstitial(QV_Gameplay* self) {
    self->RaycastStatus(false);
    hud::SetActive(self->uiElements.adPanel, true);
    co_await engine::WaitForSecondsRealtime{kNoticeSeconds};
    hud::SetActive(self->uiElements.adPanel, false);
    self->RaycastStatus(true);
    if (MyAdsManager* ads = MyAdsManager::Instance()) ads->ShowInterstitialAds();
}
