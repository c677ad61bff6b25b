// The computer's rewarded offers and services: the one entry that starts a rewarded ad, the
// grant of each kind of offer, the delivery speed-up, the cashier hires and the garbage service.

#include "shop/shop.h"

#include "ads/my_ads_manager.h"
#include "localization/text_format.h"
#include "platform/ui/input_field.h"
#include "shop/store_name.h"
#include "state/save_data.h"
#include "state/save_load.h"
#include "store/controller/gameplay.h"
#include "store/objectives/game_objectives.h"

#include <utility>

namespace {

constexpr float kCurrencyReward = 10.0f;
constexpr int kEnergyReward = 10;
constexpr int kGarbageLevel = 4;
constexpr int kGarbageEnergy = 20;
constexpr int kRewardedHireSeconds = 300;
constexpr int kDebugHireSeconds = 180;

// The paid cashier hires: what each costs, what it needs and how long it lasts.
struct PaidHire {
    int index;
    int seconds;
    int requiredLevel;  // 0: none
    int energy;         // 0: paid in money
    float money;
};
constexpr PaidHire kPaidHires[] = {
    {1, 180, 10, 50, 0},
    {2, 1500, 0, 0, 150},
};

}  // namespace

// [SECTION] The rewarded entry and its grant

void QV_Shop::CheckRewardedVideo(RewardType type, std::function<void()> action) {
    rewardType = type;
    if (isDebug) {
        rewardedAction = std::move(action);
        OnRewardedComplete();
        return;
    }
    MyAdsManager* ads = MyAdsManager::Instance();
    if (ads && ads->IsRewardedAvailable()) {
        rewardedAction = std::move(action);
        ads->ShowRewardedVideos();
        return;
    }
    rewardType = RewardType::None;
    ShowStatus(GetTranslation("Key_No_Ads"), kOfferStatusTime);
}

void QV_Shop::OnRewardedComplete() {
    if (rewardType == RewardType::None) return;
    // The offer is taken before anything runs: a grant that starts another offer, or the same
    // event coming twice, must neither grant twice nor wipe the new offer.
    const RewardType type = std::exchange(rewardType, RewardType::None);
    std::function<void()> action = std::exchange(rewardedAction, {});

    SaveData& save = SaveData::Instance();
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    switch (type) {
        case RewardType::Currency:
            save.GameCurrency += kCurrencyReward;
            break;
        case RewardType::Energy:
            save.GameEnergy += kEnergyReward;
            break;
        case RewardType::SpeedupDelivery:
            if (gameplay) gameplay->SpeedupDelivery();
            break;
        case RewardType::GameSpeed:
            if (gameplay) gameplay->DoubleGameSpeed();
            break;
        case RewardType::Discount:
            discountAvailed = true;
            SetCartPrice();
            break;
        case RewardType::StoreName:
            if (const engine::InputField* field = uiElements.inputField.Get())
                if (auto name = CleanStoreName(field->GetText())) save.gameValues.storeName = *name;
            SetStoreName(false);
            break;
        case RewardType::HireCashier:
            if (gameplay) gameplay->HireCashier(true, kRewardedHireSeconds);
            break;
        case RewardType::None:
        case RewardType::GiftBox:
        case RewardType::TaxFree:
            break;
    }
    SaveLoad::SaveProgress();
    ShowBalances();
    if (action) action();
    onRewarded.Invoke();
}

void QV_Shop::ShowBalances() {
    UpdateCurrency();
    // The store's top bar shows the same money and energy as the computer.
    if (QV_Gameplay* gameplay = QV_Gameplay::Instance()) gameplay->UpdateCurrency();
}

// [SECTION] Offer buttons

void QV_Shop::RewardedCurrency() {
    CheckRewardedVideo(RewardType::Currency);
    ClickSFX();
}

void QV_Shop::RewardedEnergy() {
    CheckRewardedVideo(RewardType::Energy);
    ClickSFX();
}

void QV_Shop::DoubleGameSpeed() {
    CheckRewardedVideo(RewardType::GameSpeed);
}

void QV_Shop::GetDiscount() {
    CheckRewardedVideo(RewardType::Discount);
}

void QV_Shop::SaveStoreName() {
    CheckRewardedVideo(RewardType::StoreName);
}

void QV_Shop::SpeedupDelivery(bool isVideo) {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) return;
    // Neither an ad nor a message when there is no wait to end; an ad only when the energy the
    // speed-up takes is there, since the grant would do nothing without it.
    if (!gameplay->DeliveryWaitRuns()) return;
    if (!gameplay->CanPaySpeedup()) {
        ShowStatus(GetTranslation("Key_No_Energy"), kOfferStatusTime);
        return;
    }
    if (isVideo)
        CheckRewardedVideo(RewardType::SpeedupDelivery);
    else
        gameplay->SpeedupDelivery();
}

// [SECTION] Services

void QV_Shop::HireCashier(int hireIndex) {
    SaveData& save = SaveData::Instance();
    if (save.gameValues.cashierHired) {
        ShowStatus(GetTranslation("Key_Already_Hired"), kStatusTime);
        return;
    }
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) return;
    if (gameplay->gameState == GameStates::CheckOut) {
        ShowStatus(GetTranslation("Key_Leave_To_Hire"), kStatusTime);
        return;
    }
    if (isDebug) {
        gameplay->HireCashier(true, kDebugHireSeconds);
        return;
    }
    if (hireIndex == 3) {
        CheckRewardedVideo(RewardType::HireCashier);
        return;
    }
    for (const PaidHire& hire : kPaidHires) {
        if (hire.index != hireIndex) continue;
        if (save.StoreLevel < hire.requiredLevel) {
            ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Level") + " {0}", hire.requiredLevel),
                       kStatusTime);
            return;
        }
        if (hire.energy > 0 && save.GameEnergy < hire.energy) {
            ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Energy") + " {0}", hire.energy), kStatusTime);
            return;
        }
        if (hire.energy == 0 && !(save.GameCurrency >= hire.money)) {
            ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Currency") + " $ {0}",
                                      static_cast<int>(hire.money)),
                       kStatusTime);
            return;
        }
        // Paid only for a cashier that came.
        if (!gameplay->HireCashier(true, hire.seconds)) return;
        if (hire.energy > 0)
            save.GameEnergy -= hire.energy;
        else
            save.GameCurrency -= hire.money;
        SaveLoad::SaveProgress();
        ShowBalances();
        return;
    }
}

void QV_Shop::RemoveCardboards() {
    QV_Gameplay* gameplay = QV_Gameplay::Instance();
    if (!gameplay) return;
    if (isDebug) {
        gameplay->CleanStore();
        return;
    }
    SaveData& save = SaveData::Instance();
    if (save.StoreLevel < kGarbageLevel) {
        ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Level") + " {0}", kGarbageLevel), kStatusTime);
        return;
    }
    if (save.GameEnergy < kGarbageEnergy) {
        ShowStatus(TextFormat::Of(GetTranslation("Key_Required_Energy") + " {0}", kGarbageEnergy), kStatusTime);
        return;
    }
    gameplay->CleanStore();
    save.GameEnergy -= kGarbageEnergy;
    SaveLoad::SaveProgress();
    ShowBalances();
    if (gameplay->CurrentObjective() == ObjectiveType::GarbageService) gameplay->ObjectiveDone();
}
