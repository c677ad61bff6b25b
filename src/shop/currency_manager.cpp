/*
 * Shows coin additions and counts number texts up. An addition comes from a caller or from one of
 * the switches polled each frame, and AddCurrency then stores its amount, brings up the next coin
 * icon for coins, and saves. CurrencyAddition is started separately and reads the stored amount,
 * so AddCurrency has to run before it. The icon queue links the two: a shown icon joins at the
 * back, and the end of a count-up takes the oldest from the front and hides it after a delay.
 */
#include "shop/currency_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/context.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/controller/hud_helpers.h"

#include <glm/geometric.hpp>

#include <string>

namespace {

// One registered display per engine context.
struct CurrencySlot {
    engine::Ref<CurrencyManager> manager;
};

engine::Ref<CurrencyManager>& Registered() {
    return engine::Ctx().Module<CurrencySlot>().manager;
}

// Below this squared length a position counts as the zero vector: "no position given".
constexpr float kZeroSquaredLength = 9.9999994e-11f;

}  // namespace

CurrencyManager* CurrencyManager::Instance() {
    return Registered().Get();
}

void CurrencyManager::Awake() {
    // A Ref to a destroyed display tests as empty, so a later display can take the slot once the
    // first is gone.
    if (!Registered()) Registered() = this;
}

void CurrencyManager::Start() {
    EnsureSaveLoaded();
}

void CurrencyManager::Update() {
    // One addition a frame at most, coins first; the others wait for the following frames.
    if (addCoins) {
        // Cleared before the call, so one press gives one addition and not one every frame.
        addCoins = false;
        AddCurrency(addAmount, CurrencyType::Coins, glm::vec3(0), false);
    } else if (addGoldenTickets) {
        addGoldenTickets = false;
        AddCurrency(addAmount, CurrencyType::GoldenTicket, glm::vec3(0), false);
    } else if (addSilverTickets) {
        addSilverTickets = false;
        AddCurrency(addAmount, CurrencyType::SilverTicket, glm::vec3(0), false);
    }
}

// [SECTION] Showing an addition

void CurrencyManager::AddCurrency(int value, CurrencyType currencyType, glm::vec3 animPos,
                                  bool /*skipDelay*/) {
    // Kept for the count-up, which takes its own copy when it begins; a later addition overwrites
    // it here.
    addAmount = value;
    if (currencyType == CurrencyType::Coins) ShowNextCoin(animPos);
    SaveLoad::SaveProgress();
    const bool sound = SaveData::Instance().isSound;
    if (engine::AudioSource* s = coinsSound.Get()) s->SetEnabled(sound);
    if (engine::AudioSource* s = goldSound.Get()) s->SetEnabled(sound);
}

void CurrencyManager::ShowNextCoin(glm::vec3 animPos) {
    const int count = static_cast<int>(coinsAnim.size());
    // An icon that is gone is passed over, so one lost icon does not stop the others for good;
    // at most one full round is looked at.
    for (int looked = 0; looked < count && coinsAnimIndex < count; ++looked) {
        engine::GameObject* icon = coinsAnim[coinsAnimIndex].Get();
        // Moves on before the icon is tested, so a lost icon is left behind too. With three icons
        // the index runs 0, 1, 2, 0.
        coinsAnimIndex = coinsAnimIndex + 1 == count ? 0 : coinsAnimIndex + 1;
        if (!icon) continue;
        animQueue.emplace_back(icon);
        engine::Transform& t = icon->GetTransform();
        // Compares squared lengths, which saves a square root; the limit matches a length of about
        // 0.00001.
        if (glm::dot(animPos, animPos) < kZeroSquaredLength)
            t.SetLocalPosition(glm::vec3(0));
        else
            t.SetPosition(animPos);
        // Activated only once it is placed, so it never shows at the spot of its previous use.
        icon->SetActive(true);
        return;
    }
}

// [SECTION] Counting up

engine::Routine CurrencyManager::CurrencyAddition(CurrencyManager* self, int refValue,
                                                  engine::Ref<engine::Text> refTxt,
                                                  engine::Ref<engine::AudioSource> refSound, bool skipDelay) {
    // Amount and steps are copied before the first wait, so an addition made meanwhile does not
    // change this count. The delays are read from the display as the count goes on.
    const int amount = self->addAmount;
    const int iterations = self->doIterations;
    // An amount of 25 in 10 steps gives 2 a step and 5 left over. Zero iterations would divide by
    // zero, hence the tests.
    int perValue = iterations != 0 ? amount / iterations : 0;
    int modValue = iterations != 0 ? amount % iterations : 0;
    int steps = iterations;
    // Fewer units than steps (or no steps at all): count one unit a step.
    if (perValue == 0) {
        // An amount of 7 in 10 steps has quotient 0, so it becomes 7 steps of 1. The remainder is
        // dropped because those steps already cover the whole amount. An amount of zero takes no
        // step and the text shows the starting value.
        perValue = 1;
        modValue = 0;
        steps = amount;
    }
    if (!skipDelay) co_await engine::WaitForSecondsRealtime{self->startDelay};
    if (engine::AudioSource* s = refSound.Get()) s->Play();
    for (int i = 0; i < steps; ++i) {
        refValue += perValue;
        hud::SetText(refTxt, std::to_string(refValue));
        co_await engine::WaitForSecondsRealtime{self->perIterationDelay};
    }
    // The remainder makes the last text exact: from 100 with 25 to add, the steps end at 120 and
    // this gives 125.
    refValue += modValue;
    hud::SetText(refTxt, std::to_string(refValue));
    // Looked up again because the source may have been destroyed during the waits.
    if (engine::AudioSource* s = refSound.Get()) s->Stop();
    if (!self->animQueue.empty()) {
        const engine::Ref<engine::GameObject> icon = self->animQueue.front();
        self->animQueue.pop_front();
        // Hiding runs as a routine of its own, so the count-up ends without waiting for it.
        if (icon) self->StartRoutine(HideAfterRealtime(icon, kIconHideDelay));
    }
}

// The Ref is passed by value: the routine outlives the caller's local and needs its own copy
// across the wait.
engine::Routine CurrencyManager::HideAfterRealtime(engine::Ref<engine::GameObject> icon, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    hud::SetActive(icon, false);
}

// [SECTION] Editor-bound operations

void CurrencyManager::ManageStore(bool activeStore) {
    hud::SetActive(storePanel, activeStore);
}

void CurrencyManager::ManageCurrency(CurrencyType /*currencyType*/, int /*currencyAmount*/) {
    SaveLoad::SaveProgress();
}

void CurrencyManager::CheckRewardedVideo(const std::function<void()>& actionCall) {
    // Calling an empty std::function throws, so an absent action is skipped.
    if (actionCall) actionCall();
}

void CurrencyManager::OnRewardedVideoComplete(const std::function<void()>& actionCall) {
    if (actionCall) actionCall();
}

engine::Routine CurrencyManager::ManageObject(engine::Ref<engine::GameObject> refObj, float delay,
                                              bool setFalse) {
    co_await engine::WaitForSeconds{delay};
    hud::SetActive(refObj, setFalse);
}
